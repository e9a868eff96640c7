# The contacts and technical-support pages.
if(TARGET vqcontacts AND TARGET vqseminars)
  vq_test(tst_contacts vqcontacts vqseminars)
endif()
