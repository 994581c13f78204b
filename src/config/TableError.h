// A table that cannot be loaded. what() names the file, the row and the field.
#pragma once

#include <stdexcept>

struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
