# unit tests of the class library, the control module and the demo
