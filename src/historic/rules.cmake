# Unit tables, chains and describers of the old measures: plain C++, no toolkit. Read by this folder's CMakeLists.txt and by the
# build of the rule libraries alone (TOLVEX_RULES_ONLY), so paths are from this file's folder.
set(d ${CMAKE_CURRENT_LIST_DIR})
add_library(tolvex_historic_rules STATIC
  ${d}/valencia_rules.cpp ${d}/valencia_rules.h
  ${d}/andalucia_rules.cpp ${d}/andalucia_rules.h)
target_include_directories(tolvex_historic_rules PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(tolvex_historic_rules PUBLIC tolvex_rules)
