# Record and replay of real play: sessions played in windows under Xvfb with xdotool, recorded
# with --record, replayed headless to the same trace (tests/host/record_replay.sh).
if(PUPCARE_TESTS)
  enable_testing()
  add_test(NAME RecordReplay.WindowSessionsReplayHeadlessToTheSameTrace
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/host/record_replay.sh $<TARGET_FILE:pupcare>)
  set_tests_properties(RecordReplay.WindowSessionsReplayHeadlessToTheSameTrace PROPERTIES TIMEOUT 600)
endif()
