# benchmarks against Qt peers
