# the class library over Qt: filled in by the class library work
