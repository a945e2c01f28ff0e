add_executable(displaytext_bench ${CMAKE_CURRENT_LIST_DIR}/DisplayTextBench.cpp)
target_link_libraries(displaytext_bench PRIVATE kelvor_text benchmark::benchmark benchmark::benchmark_main)
