# The pedagogical resources: catalogue, course plans, material, equipment and rooms.
if(TARGET vqresources AND TARGET vqexpenses)
  vq_test(tst_resources vqresources vqexpenses vqseminars)
endif()
