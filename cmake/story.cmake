# The story: typed speeches, scientists, telephones and the call, letters and
# singing figures, the ending and its credits, and their tests.
target_sources(quorls_game PRIVATE
  ${CMAKE_SOURCE_DIR}/game/objects/Flower.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/NumberedScientist.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/ScientistSpeech.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/StoryTexts.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/Telephone.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/WordSinger.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/WordSong.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_ENDSCIENTIST.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_PIZZAA.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_PIZZAEND.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_feedme.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_finalsciencespeech.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_letter.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_pizzaBackground.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_pizzaspeech.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_sciencespeech.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_sciencespeech1.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_sciencespeech2.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_sciencespeech3.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_sciencespeech4.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_scientist1.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_scientist2.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_scientist3.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_scientist4.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_scientistK.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_scully.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_telephonecall.cpp
  ${CMAKE_SOURCE_DIR}/game/objects/obj_whatilike.cpp
)

# The story's objects in the real program, frame by frame (one process).
quorls_add_test(story_in_world
  SOURCES ${CMAKE_SOURCE_DIR}/tests/story/StoryInWorldTest.cpp
  LIBS quorls_game quorls_harness
  LABELS story window)

# The ending and the whole story road, each in its own process (it exits).
quorls_add_test(story_ending
  SOURCES ${CMAKE_SOURCE_DIR}/tests/story/EndingDeathTest.cpp
  LIBS quorls_game quorls_harness
  LABELS story window)

quorls_needs_game_data(story_in_world story_ending)
