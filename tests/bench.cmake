# The benchmark generator's smoke test (the benchmarks themselves never run in CI).
vq_test(tst_bench_generator vqgenlib)
