vq_test(tst_output vqoutput)
