# tavik_platform: the class library. Only the files under qt/ (and the X display query under
# x11/) talk to a toolkit or a window system.
set(TAVIK_PLATFORM_SOURCES
  AnsiText.cpp Backend.cpp ClassInfo.cpp DeviceContexts.cpp Dispatch.cpp FontFace.cpp Gdi.cpp
  GraphicsObjects.cpp Messages.cpp Surface.cpp StandardClasses.cpp SystemParameters.cpp TApplication.cpp TBitmap.cpp
  TCanvas.cpp TColor.cpp TComponent.cpp TControl.cpp TCustomControl.cpp TForm.cpp
  TGraphicControl.cpp TLabel.cpp TMemo.cpp TPopupMenu.cpp TReader.cpp TSpeedButton.cpp TTimer.cpp
  TWinControl.cpp Types.cpp
  Accessibility.cpp
)
set(TAVIK_PLATFORM_QT_SOURCES
  qt/QtBackend.cpp qt/QtFonts.cpp qt/QtGlyphRaster.cpp qt/QtInput.cpp qt/QtMemoWindow.cpp qt/QtSurfaceWindow.cpp qt/QtText.cpp
  qt/QtAccessibility.cpp qt/TControlHost.cpp
)
list(TRANSFORM TAVIK_PLATFORM_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
list(TRANSFORM TAVIK_PLATFORM_QT_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)

add_library(tavik_platform STATIC
  ${TAVIK_PLATFORM_SOURCES}
  ${TAVIK_PLATFORM_QT_SOURCES}
  ${CMAKE_CURRENT_LIST_DIR}/x11/DisplayKeyboardRepeat.cpp
)
target_include_directories(tavik_platform PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tavik_platform PUBLIC tavik_rtl PRIVATE Qt6::Widgets X11::X11)
