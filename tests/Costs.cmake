# Read by ctest once it has listed the tests. ctest starts the costliest first, by the times of the last run or,
# in a new tree, by these guesses in seconds: a long test that started last would keep the run waiting on it
# alone. A test of the whole game launches it at least once; a few others go over every shipped level.
set(patterns
  "^ShippedPuzzles\\.GrowHarder"
  "^(HardStops|PuzzleGame\\.AllHundred)"
  "^Modes/RandomPlay\\."
  "^(UnionSaves|FailingWrites|Videos|DormantSaves|SlotMachine|Login|ClassicSaves)\\."
  "TapTour\\."
  "^(All/LinkPackage|Each[A-Za-z]+)/|Tour\\.|DrawingInParts\\.|/Layout\\."
  ".")
set(costs 240 40 30 20 15 5 1)
get_cmake_property(variables VARIABLES)
list(FILTER variables INCLUDE REGEX "_tests_TESTS$")
foreach(list IN LISTS variables)
  foreach(test IN LISTS ${list})
    foreach(pattern cost IN ZIP_LISTS patterns costs)
      if(test MATCHES "${pattern}")
        set_tests_properties("${test}" PROPERTIES COST ${cost})
        break()
      endif()
    endforeach()
  endforeach()
endforeach()
