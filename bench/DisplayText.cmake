# display text benchmarks
