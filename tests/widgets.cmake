vq_test(tst_widgets vqwidgets)
vq_test(tst_gridorder vqwidgets)
