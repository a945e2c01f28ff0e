# Benchmarks against the peer a C++ user would pick instead of our control, Qt's QDoubleSpinBox.
# bench/run-benchmarks.sh runs them all and prints the table.
set(TAVIK_BENCH_DIR ${CMAKE_CURRENT_LIST_DIR})

# The peer's side, Qt alone: the spin box's set-up and the demo window in Qt widgets.
add_library(tavik_bench_peer OBJECT ${TAVIK_BENCH_DIR}/PeerSpinBox.cpp ${TAVIK_BENCH_DIR}/PeerDemoWindow.cpp
  ${TAVIK_BENCH_DIR}/GridSpinBox.cpp)
target_include_directories(tavik_bench_peer PUBLIC ${TAVIK_BENCH_DIR})
target_link_libraries(tavik_bench_peer PUBLIC Qt6::Widgets)

# Our spin edits in the cells of the control grid.
add_library(tavik_bench_grid_ours OBJECT ${TAVIK_BENCH_DIR}/GridSpinEdit.cpp)
target_include_directories(tavik_bench_grid_ours PUBLIC ${TAVIK_BENCH_DIR})
target_link_libraries(tavik_bench_grid_ours PUBLIC kelvor)

# What the programs of both sides share: the platform on the offscreen platform, forms and the
# step subjects. Each program links frmdemo itself: the demo form's embedded stream registers
# only in a program that links its objects directly.
add_library(tavik_bench_support OBJECT
  ${TAVIK_BENCH_DIR}/BenchForm.cpp
  ${TAVIK_BENCH_DIR}/BenchPlatform.cpp
  ${TAVIK_BENCH_DIR}/OurStepSubjects.cpp
  ${TAVIK_BENCH_DIR}/PeerStepSubject.cpp
  ${TAVIK_BENCH_DIR}/SpinBoxStepSubject.cpp
  ${TAVIK_BENCH_DIR}/StepSubject.cpp
)
target_include_directories(tavik_bench_support PUBLIC ${TAVIK_BENCH_DIR} $<TARGET_PROPERTY:frmdemo,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(tavik_bench_support PUBLIC kelvor tavik_spinbox Qt6::Widgets)

# Time per step, ours and the peer's, in one Google Benchmark binary.
add_executable(step_bench ${TAVIK_BENCH_DIR}/StepBench.cpp)
target_link_libraries(step_bench PRIVATE tavik_bench_support tavik_bench_peer frmdemo benchmark::benchmark)

# Start-up to the first complete paint: our demo's start-up and the same window in Qt widgets,
# N controls on one window of each side, each ended by the probe, and the launcher that times
# them.
add_library(tavik_bench_first_paint OBJECT ${TAVIK_BENCH_DIR}/FirstPaintProbe.cpp)
target_link_libraries(tavik_bench_first_paint PUBLIC Qt6::Widgets)
# The frame of the probes whose window is a Qt widget.
add_library(tavik_bench_qt_startup OBJECT ${TAVIK_BENCH_DIR}/QtStartupProbe.cpp)
target_include_directories(tavik_bench_qt_startup PUBLIC ${TAVIK_BENCH_DIR})
target_link_libraries(tavik_bench_qt_startup PUBLIC tavik_bench_first_paint)
add_executable(startup_ours ${TAVIK_BENCH_DIR}/StartupOurs.cpp)
target_link_libraries(startup_ours PRIVATE tavik_bench_first_paint frmdemo)
target_include_directories(startup_ours PRIVATE ${TAVIK_BENCH_DIR})
add_executable(startup_peer ${TAVIK_BENCH_DIR}/StartupPeer.cpp)
target_link_libraries(startup_peer PRIVATE tavik_bench_first_paint tavik_bench_peer)
add_executable(startup_grid_ours ${TAVIK_BENCH_DIR}/StartupGridOurs.cpp)
target_link_libraries(startup_grid_ours PRIVATE tavik_bench_first_paint tavik_bench_grid_ours)
add_executable(startup_grid_peer ${TAVIK_BENCH_DIR}/StartupGridPeer.cpp)
target_link_libraries(startup_grid_peer PRIVATE tavik_bench_qt_startup tavik_bench_first_paint tavik_bench_peer)
# N spin edits in a TControlHost (against the peer's N QDoubleSpinBoxes on one window), and N
# widgets in a grid layout, Tavik::SpinBox against QDoubleSpinBox.
add_executable(startup_host_ours ${TAVIK_BENCH_DIR}/StartupHostOurs.cpp)
target_link_libraries(startup_host_ours PRIVATE tavik_bench_qt_startup tavik_bench_first_paint tavik_bench_peer kelvor)
add_library(tavik_bench_layout_grid OBJECT ${TAVIK_BENCH_DIR}/LayoutGrid.cpp)
target_include_directories(tavik_bench_layout_grid PUBLIC ${TAVIK_BENCH_DIR})
target_link_libraries(tavik_bench_layout_grid PUBLIC tavik_spinbox Qt6::Widgets)
foreach(side ours peer)
  add_executable(startup_layout_${side} ${TAVIK_BENCH_DIR}/StartupLayout.cpp)
  target_link_libraries(startup_layout_${side} PRIVATE tavik_bench_qt_startup tavik_bench_first_paint tavik_bench_layout_grid
                        tavik_bench_peer)
endforeach()
target_compile_definitions(startup_layout_ours PRIVATE TAVIK_LAYOUT_OURS=1)
target_compile_definitions(startup_layout_peer PRIVATE TAVIK_LAYOUT_OURS=0)
add_executable(startup_bench ${TAVIK_BENCH_DIR}/StartupBench.cpp)
target_link_libraries(startup_bench PRIVATE benchmark::benchmark)
# On Xvfb a start-up ends when the server shows the settled picture, watched through the damage
# extension (libxdamage-dev); without it, at the program's own report.
if(TARGET X11::Xdamage)
  target_sources(startup_bench PRIVATE ${TAVIK_BENCH_DIR}/XSettledPicture.cpp)
  target_compile_definitions(startup_bench PRIVATE TAVIK_BENCH_XDAMAGE)
  target_link_libraries(startup_bench PRIVATE X11::X11 X11::Xdamage)
else()
  message(STATUS "No Xdamage: the start-up on Xvfb ends at the program's report of its first paint")
endif()
add_dependencies(startup_bench startup_ours startup_peer startup_grid_ours startup_grid_peer startup_host_ours
  startup_layout_ours startup_layout_peer)

# Instructions per step (under callgrind), memory per control (and per widget in a layout) and
# idle timer events.
add_executable(bench_probe
  ${TAVIK_BENCH_DIR}/BenchProbe.cpp
  ${TAVIK_BENCH_DIR}/IdleTimerEvents.cpp
  ${TAVIK_BENCH_DIR}/LayoutMemoryPerWidget.cpp
  ${TAVIK_BENCH_DIR}/MemoryPerControl.cpp
  ${TAVIK_BENCH_DIR}/ResidentMemory.cpp
  ${TAVIK_BENCH_DIR}/StepInstructions.cpp
)
target_link_libraries(bench_probe PRIVATE tavik_bench_support tavik_bench_peer tavik_bench_grid_ours
  tavik_bench_layout_grid frmdemo)
