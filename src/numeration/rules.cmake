# Numeration rules: bases, Roman numerals, numbers in words, angles, trigonometry: plain C++, no toolkit. Read by this folder's CMakeLists.txt and by the
# build of the rule libraries alone (TOLVEX_RULES_ONLY), so paths are from this file's folder.
set(d ${CMAKE_CURRENT_LIST_DIR})
add_library(tolvex_numeration_rules STATIC
  ${d}/integer_text.cpp ${d}/integer_text.h
  ${d}/base_rules.cpp ${d}/base_rules.h
  ${d}/roman_rules.cpp ${d}/roman_rules.h
  ${d}/words_rules.cpp ${d}/words_rules.h
  ${d}/angle_rules.cpp ${d}/angle_rules.h
  ${d}/trig_rules.cpp ${d}/trig_rules.h)
target_include_directories(tolvex_numeration_rules PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(tolvex_numeration_rules PUBLIC tolvex_rules)
