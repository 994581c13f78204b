// Finds the rows of a table by key. It holds positions, not addresses, so a table can be moved or copied.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

template <class Key = std::string>
class RowIndex {
public:
    // The last of several rows with one key wins.
    template <class Row>
    void build(const std::vector<Row>& rows, Key Row::*key) {
        _positions.clear();
        for (size_t position = 0; position < rows.size(); ++position) _positions[rows[position].*key] = position;
    }

    template <class Row>
    const Row* find(const std::vector<Row>& rows, const Key& key) const {
        const auto found = _positions.find(key);
        return found == _positions.end() ? nullptr : &rows[found->second];
    }

    void erase(const Key& key) { _positions.erase(key); }

private:
    std::unordered_map<Key, size_t> _positions;
};

// The first row in table order whose field has the value, or null.
template <class Row, class Value>
const Row* firstRowWith(const std::vector<Row>& rows, Value Row::*field, Value value) {
    for (const Row& row : rows) {
        if (row.*field == value) return &row;
    }
    return nullptr;
}
