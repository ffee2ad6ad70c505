# Read by ctest once it has listed the tests. ctest starts the costliest first, by the times of the last run or,
# in a new tree, by these guesses in seconds: a long test that started last would keep the run waiting on it
# alone. Each test of the whole game launches it at least once; of the others a few go over every shipped level.
set(patterns
  "^ShippedPuzzles\\.GrowHarder"
  "^(HardStops|PuzzleGame\\.AllHundred)\\."
  "^(Modes/RandomPlay|SizesAndLanguages/Layout)\\."
  "TapTour\\."
  "^(All/LinkPackage|Each[A-Za-z]+)/|Tour\\.|DrawingInParts\\."
  ".")
set(costs 240 40 30 15 5 3)
foreach(test IN LISTS whole_tests_TESTS puzzle_tests_TESTS linkstars_tests_TESTS)
  foreach(pattern cost IN ZIP_LISTS patterns costs)
    if(test MATCHES "${pattern}")
      set_tests_properties("${test}" PROPERTIES COST ${cost})
      break()
    endif()
  endforeach()
endforeach()
