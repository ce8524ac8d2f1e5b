# Every target of the project, tests, tools and benchmarks included, is built with these
# warnings and builds without one, with gcc and with clang. Included before any target is
# made, so that each directory's targets get them.
add_compile_options(-Wall -Wextra -Wpedantic)
