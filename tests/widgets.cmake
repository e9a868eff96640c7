vq_test(tst_widgets vqwidgets)
