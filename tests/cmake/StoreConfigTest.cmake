# Store settings with quotes, backslashes, line breaks and other awkward bytes
# must come out of the generated header as exactly the same strings, and no
# code. Writes the header from the real template with such values, compiles a
# small program that compares every constant with the bytes it should hold,
# and runs it.
#
#   cmake -DCXX=c++ -DSOURCE_DIR=. -DWORK_DIR=/tmp/x -P tests/cmake/StoreConfigTest.cmake

include(${SOURCE_DIR}/cmake/StoreConfig.cmake)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/app")

string(ASCII 9 tab)
string(ASCII 13 cr)
string(ASCII 1 control)
set(PUPCARE_APP_PACKAGE_ID [[com.x"; int injected = 1; const char* rest = "]])
set(PUPCARE_DEVELOPER_ID [[back\slash and a trailing backslash\]])
set(PUPCARE_PROMO_PACKAGE_ID_1 "first line\nsecond line${cr}${tab}tabbed")
set(PUPCARE_PROMO_PACKAGE_ID_2 [[semi;colon ??= @PUPCARE_DEVELOPER_ID@ ${dollar} \x41\101]])
set(PUPCARE_PROMO_PACKAGE_ID_3 "ünïcödé ${control}1")
set(PUPCARE_PROMO_PACKAGE_ID_4 "")
set(PUPCARE_STORE_WEB_HOST [[*/ } namespace evil { /* "]])
pupcare_write_store_config("${SOURCE_DIR}/app/StoreConfig.h.in" "${WORK_DIR}/app/StoreConfig.h")

# The expected bytes, written as numbers: an encoding independent of the one tested.
set(checks "")
set(names kAppPackageId kDeveloperId kPromoPackageIds[0] kPromoPackageIds[1] kPromoPackageIds[2]
  kPromoPackageIds[3] kStoreWebHost)
set(index 0)
foreach(setting IN LISTS PUPCARE_STORE_SETTINGS)
  list(GET names ${index} name)
  string(HEX "${${setting}}" hex)
  string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
  string(APPEND checks "    ok = same(app::config::${name}, {${bytes}}) && ok;\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${WORK_DIR}/check.cpp" "#include \"app/StoreConfig.h\"
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string_view>
static bool same(const char* got, std::initializer_list<int> want) {
    std::string_view g(got);
    bool equal = g.size() == want.size();
    size_t i = 0;
    for (int c : want) equal = equal && i < g.size() && static_cast<unsigned char>(g[i++]) == c;
    if (!equal) std::printf(\"wrong: [%s]\\n\", got);
    return equal;
}
int main() {
    bool ok = true;
${checks}    return ok ? 0 : 1;
}
")
file(READ "${WORK_DIR}/app/StoreConfig.h" header)
execute_process(COMMAND "${CXX}" -std=c++20 -Wall -Werror -I "${WORK_DIR}" "${WORK_DIR}/check.cpp" -o "${WORK_DIR}/check"
  RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "the generated header does not compile:\n${header}\n${out}")
endif()
execute_process(COMMAND "${WORK_DIR}/check" RESULT_VARIABLE ran OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT ran EQUAL 0)
  message(FATAL_ERROR "a setting changed on its way into the header:\n${header}\n${out}")
endif()
message(STATUS "every store setting is the same string in the header")
