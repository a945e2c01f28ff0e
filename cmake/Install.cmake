# Installation: the four static libraries (the glyphs registered inside kelvor), the public
# headers, a CMake package (find_package(Tavik) gives Tavik::SpinEdit and finds Qt 6 Widgets and
# X11) and a pkg-config file (tavik). The targets themselves are made in platform/ and controls/.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(TAVIK_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/tavik)
set(TAVIK_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Tavik)

# The one target a program links: the control module, the class library under it, and Qt Widgets
# for the host widget (qt/TControlHost.h).
add_library(tavik_spinedit INTERFACE)
target_link_libraries(tavik_spinedit INTERFACE kelvor Qt6::Widgets)
set_target_properties(tavik_spinedit PROPERTIES EXPORT_NAME SpinEdit)
add_library(Tavik::SpinEdit ALIAS tavik_spinedit)

set(tavikLibraries tavik_rtl tavik_platform kelvor_text kelvor)
set(tavikExportNames Rtl Platform KelvorText Kelvor)
foreach(library exportName IN ZIP_LISTS tavikLibraries tavikExportNames)
  # Include directories in the source tree hold only for the build tree; installed, the
  # headers lie in one folder.
  get_target_property(directories ${library} INTERFACE_INCLUDE_DIRECTORIES)
  set(buildDirectories "")
  foreach(directory IN LISTS directories)
    if(directory MATCHES "^\\$<")
      list(APPEND buildDirectories "${directory}")
    else()
      list(APPEND buildDirectories "$<BUILD_INTERFACE:${directory}>")
    endif()
  endforeach()
  set_target_properties(${library} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${buildDirectories}"
                                              EXPORT_NAME ${exportName})
  target_include_directories(${library} INTERFACE $<INSTALL_INTERFACE:${TAVIK_INSTALL_INCLUDEDIR}>)
  # The public headers are C++20.
  target_compile_features(${library} INTERFACE cxx_std_20)
endforeach()

install(TARGETS ${tavikLibraries} tavik_spinedit EXPORT TavikTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/ ${PROJECT_SOURCE_DIR}/controls/
        DESTINATION ${TAVIK_INSTALL_INCLUDEDIR}
        FILES_MATCHING PATTERN "*.h" PATTERN "qt" EXCLUDE PATTERN "x11" EXCLUDE)
# Of the toolkit layer only the host widget is public.
install(FILES ${PROJECT_SOURCE_DIR}/platform/qt/TControlHost.h ${PROJECT_SOURCE_DIR}/platform/qt/QtRootWidget.h DESTINATION ${TAVIK_INSTALL_INCLUDEDIR}/qt)

install(EXPORT TavikTargets NAMESPACE Tavik:: DESTINATION ${TAVIK_INSTALL_CMAKEDIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/TavikConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/TavikConfig.cmake
                              INSTALL_DESTINATION ${TAVIK_INSTALL_CMAKEDIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/TavikConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/TavikConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/TavikConfigVersion.cmake
        DESTINATION ${TAVIK_INSTALL_CMAKEDIR})

# The prefix is found from the file's own place, so that the prefix given at install time holds.
file(RELATIVE_PATH TAVIK_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/tavik.pc.in ${CMAKE_CURRENT_BINARY_DIR}/tavik.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tavik.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
