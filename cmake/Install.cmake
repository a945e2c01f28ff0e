# Installation: the libraries (static, or shared with a version and a soname under
# BUILD_SHARED_LIBS; the glyphs registered inside kelvor), the headers, a CMake package
# (find_package(Tavik) gives Tavik::SpinBox, the Qt widget, and Tavik::SpinEdit, the class
# library's control) and pkg-config files (tavik-spinbox, tavik), and the Designer plugin. The
# targets themselves are made in platform/, controls/ and qtwidget/.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(TAVIK_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/tavik)
set(TAVIK_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Tavik)
# The widget's .qm files (translations/), which find_package(Tavik) names in Tavik_TRANSLATIONS_DIR.
set(TAVIK_INSTALL_TRANSLATIONSDIR ${CMAKE_INSTALL_DATADIR}/tavik/translations)
# The QML import folder of the module Tavik (quick/), which find_package(Tavik) names in
# Tavik_QML_IMPORT_DIR.
if(NOT TAVIK_INSTALL_QMLDIR)
  set(TAVIK_INSTALL_QMLDIR ${CMAKE_INSTALL_LIBDIR}/qt6/qml)
endif()

# The one target a program links: the control module, the class library under it, and Qt Widgets
# for the host widget (qt/TControlHost.h).
add_library(tavik_spinedit INTERFACE)
target_link_libraries(tavik_spinedit INTERFACE kelvor Qt6::Widgets)
set_target_properties(tavik_spinedit PROPERTIES EXPORT_NAME SpinEdit)
add_library(Tavik::SpinEdit ALIAS tavik_spinedit)

set(tavikLibraries tavik_rtl tavik_platform kelvor_text kelvor tavik_spinbox)
foreach(library IN LISTS tavikLibraries)
  # Shared, each finds the others beside it wherever the prefix lies.
  set_target_properties(${library} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
                                              INSTALL_RPATH "$ORIGIN")
endforeach()

# The widget's one public folder: <Tavik/SpinBox>, for C++17 and later (its target says so).
target_include_directories(tavik_spinbox INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
install(FILES ${PROJECT_SOURCE_DIR}/qtwidget/include/Tavik/SpinBox ${PROJECT_SOURCE_DIR}/qtwidget/include/Tavik/spinbox.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Tavik)

set(classLibraries tavik_rtl tavik_platform kelvor_text kelvor)
set(classExportNames Rtl Platform KelvorText Kelvor)
foreach(library exportName IN ZIP_LISTS classLibraries classExportNames)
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
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})

# Where Qt Designer looks for its plugins under the prefix (Debian's Qt, with the prefix /usr).
if(TARGET tavik_spinbox_designer)
  set_target_properties(tavik_spinbox_designer PROPERTIES INSTALL_RPATH "$ORIGIN/../../..")
  install(TARGETS tavik_spinbox_designer LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/qt6/plugins/designer)
endif()
# The layers' folders of the class library go into one: its headers include each other by their
# bare names, and a program includes them so ("TApplication.h").
install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/rtl/ ${PROJECT_SOURCE_DIR}/platform/streams/
                  ${PROJECT_SOURCE_DIR}/platform/graphics/ ${PROJECT_SOURCE_DIR}/platform/window/
                  ${PROJECT_SOURCE_DIR}/controls/
        DESTINATION ${TAVIK_INSTALL_INCLUDEDIR}
        FILES_MATCHING PATTERN "*.h" PATTERN "*Probes.h" EXCLUDE)
# Of the toolkit layer only the host widget is public, with the headers its own includes.
install(FILES ${PROJECT_SOURCE_DIR}/platform/qt/TControlHost.h ${PROJECT_SOURCE_DIR}/platform/qt/QtRootWidget.h
              ${PROJECT_SOURCE_DIR}/platform/qt/QtGrabWatch.h DESTINATION ${TAVIK_INSTALL_INCLUDEDIR}/qt)

install(EXPORT TavikTargets NAMESPACE Tavik:: DESTINATION ${TAVIK_INSTALL_CMAKEDIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/TavikConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/TavikConfig.cmake
                              INSTALL_DESTINATION ${TAVIK_INSTALL_CMAKEDIR}
                              PATH_VARS TAVIK_INSTALL_TRANSLATIONSDIR TAVIK_INSTALL_QMLDIR)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/TavikConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/TavikConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/TavikConfigVersion.cmake
        DESTINATION ${TAVIK_INSTALL_CMAKEDIR})

# The prefix is found from the file's own place, so that the prefix given at install time holds.
file(RELATIVE_PATH TAVIK_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/tavik.pc.in ${CMAKE_CURRENT_BINARY_DIR}/tavik.pc @ONLY)
# The widget's: a static widget library brings the libraries under it along.
if(BUILD_SHARED_LIBS)
  set(TAVIK_SPINBOX_PC_LIBS "-ltavik_spinbox")
  set(TAVIK_SPINBOX_PC_REQUIRES "Qt6Widgets")
else()
  set(TAVIK_SPINBOX_PC_LIBS "-ltavik_spinbox -lkelvor -lkelvor_text -ltavik_platform -ltavik_rtl")
  set(TAVIK_SPINBOX_PC_REQUIRES "Qt6Widgets Qt6DBus x11")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/tavik-spinbox.pc.in ${CMAKE_CURRENT_BINARY_DIR}/tavik-spinbox.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tavik.pc ${CMAKE_CURRENT_BINARY_DIR}/tavik-spinbox.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
