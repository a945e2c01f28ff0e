# embedding of resources: filled in with the form compiler
