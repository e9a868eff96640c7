vq_test(tst_output vqoutput)
vq_test(tst_output_print vqoutput)
vq_test(tst_dataentry vqoutput)
