# Rules of inches and fractions, feet and inches and screen units: plain C++, no toolkit. Read by this folder's CMakeLists.txt and by the
# build of the rule libraries alone (TOLVEX_RULES_ONLY), so paths are from this file's folder.
set(d ${CMAKE_CURRENT_LIST_DIR})
add_library(tolvex_linear_rules STATIC
  ${d}/fraction_rules.cpp ${d}/fraction_rules.h
  ${d}/feet_rules.cpp ${d}/feet_rules.h
  ${d}/graphic_rules.cpp ${d}/graphic_rules.h)
target_include_directories(tolvex_linear_rules PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(tolvex_linear_rules PUBLIC tolvex_rules)
