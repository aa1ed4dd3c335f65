# Number rules and the unit finder's matching engine: plain C++, no toolkit. Read by this folder's CMakeLists.txt and by the
# build of the rule libraries alone (TOLVEX_RULES_ONLY), so paths are from this file's folder.
set(d ${CMAKE_CURRENT_LIST_DIR})
add_library(tolvex_rules STATIC ${d}/number_rules.cpp ${d}/number_rules.h)
target_include_directories(tolvex_rules PUBLIC ${PROJECT_SOURCE_DIR}/src)
add_library(tolvex_unit_search STATIC ${d}/unit_search.cpp ${d}/unit_search.h ${d}/quantity_query.cpp
  ${d}/quantity_query.h)
target_include_directories(tolvex_unit_search PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(tolvex_unit_search PUBLIC tolvex_rules)
