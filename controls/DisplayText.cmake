add_library(kelvor_text INTERFACE)
