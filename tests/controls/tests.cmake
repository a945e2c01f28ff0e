# The control's test programs: each part of the control brings a .cmake file of its own here.
file(GLOB tavik_controls_test_lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cmake)
list(REMOVE_ITEM tavik_controls_test_lists ${CMAKE_CURRENT_LIST_FILE})
list(SORT tavik_controls_test_lists)
foreach(tavik_controls_test_list IN LISTS tavik_controls_test_lists)
  include(${tavik_controls_test_list})
endforeach()
