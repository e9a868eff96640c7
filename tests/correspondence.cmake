# Templates, letters and certificates with mail merge, and e-mail through a real SMTP peer
# (smtp_peer.py, started by the test on 127.0.0.1).
if(TARGET vqcorrespondence AND TARGET vqseminars AND TARGET vqcontacts AND TARGET vqadmin)
  vq_test(tst_correspondence vqcorrespondence vqseminars vqcontacts vqadmin)
  target_compile_definitions(tst_correspondence PRIVATE
    VQ_SMTP_PEER="${CMAKE_CURRENT_SOURCE_DIR}/smtp_peer.py")
endif()
