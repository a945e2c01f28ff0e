# the control module: filled in with the spin edit
