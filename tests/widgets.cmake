vq_test(tst_widgets vqwidgets)
vq_test(tst_gridorder vqwidgets)
# A key typed during a long open is sent through the window system's own queue (private API).
vq_test(tst_busyrunner vqwidgets Qt6::GuiPrivate)
vq_test(tst_richtext vqwidgets)
