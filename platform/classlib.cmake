# tavik_platform: the class library. Its core knows no toolkit: it is compiled without Qt's or
# X's headers on its include path, so that it cannot name them. Only platform/qt, a library
# target of its own (tavik_platform_qt), talks to Qt and to the X display.
set(TAVIK_PLATFORM_CORE_SOURCES
  Accessibility.cpp AnsiText.cpp Backend.cpp ClassInfo.cpp DeviceContexts.cpp Dispatch.cpp FontFace.cpp
  Gdi.cpp GraphicsObjects.cpp Messages.cpp MouseRouting.cpp PaintCycle.cpp Region.cpp Surface.cpp
  StandardClasses.cpp SystemParameters.cpp TApplication.cpp TBitmap.cpp TCanvas.cpp TColor.cpp
  TComponent.cpp TControl.cpp TCustomControl.cpp TForm.cpp TGraphicControl.cpp THostRoot.cpp TLabel.cpp
  TMemo.cpp TPopupMenu.cpp TReader.cpp TSpeedButton.cpp TTimer.cpp TWinControl.cpp TabOrderList.cpp
  Types.cpp WindowFocus.cpp
)
set(TAVIK_PLATFORM_QT_SOURCES
  LibrarySession.cpp QtAccessibility.cpp QtAtSpi.cpp QtBackend.cpp QtColorScheme.cpp QtFonts.cpp QtGeometryWatch.cpp
  QtGlyphRaster.cpp QtGrabWatch.cpp QtInput.cpp QtKeyboardRepeat.cpp QtMemoWindow.cpp QtGuiThread.cpp QtRootWidget.cpp QtText.cpp
  QtTopLevel.cpp TControlHost.cpp
)
list(TRANSFORM TAVIK_PLATFORM_CORE_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
list(TRANSFORM TAVIK_PLATFORM_QT_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/qt/)

add_library(tavik_platform_core OBJECT ${TAVIK_PLATFORM_CORE_SOURCES})
target_include_directories(tavik_platform_core PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tavik_platform_core PUBLIC tavik_rtl)

add_library(tavik_platform_qt OBJECT ${TAVIK_PLATFORM_QT_SOURCES})
target_link_libraries(tavik_platform_qt PUBLIC tavik_platform_core Qt6::Widgets PRIVATE Qt6::DBus X11::X11)

add_library(tavik_platform $<TARGET_OBJECTS:tavik_platform_core> $<TARGET_OBJECTS:tavik_platform_qt>)
target_include_directories(tavik_platform PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tavik_platform PUBLIC tavik_rtl PRIVATE Qt6::Widgets Qt6::DBus X11::X11)
