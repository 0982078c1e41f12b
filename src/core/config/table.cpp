/*
 * Holds a table's text until a lookup needs it, then splits it into rows that are found by key
 * through a map or listed in file order. New text only marks the table as unparsed.
 */
#include "core/config/table.h"

#include "core/config/config_manager.h"

namespace core {

void TableData::SetText(std::string csv) {
    sCSV = std::move(csv);
    sInitialized = false;
}

void TableData::Parse() {
    if (sInitialized) return;
    ConfigManager::Initialize();
    // Set after the call above, which may hand this table its text and thereby clear the flag.
    sInitialized = true;
    msData.clear();
    mFileOrder.clear();
    if (sCSV.empty()) return;
    for (const std::string& text : Split(sCSV, "%-%\n")) {
        try {
            AddRow(text);
        } catch (const Error& error) {
            throw Error("{}, row {}: {}", mName, mFileOrder.size() + 1, error.what());
        }
    }
}

void TableData::AddRow(std::string_view text) {
    TableRow& row = *mEveryRowMade.emplace_back(mMakeRow());
    Cells cells(text);
    cells(row.key);
    row.Read(cells);
    // The map's key is a view into the row's own string, so the row must stay alive and keep its
    // key.
    if (!msData.emplace(row.key, &row).second) throw Error("the key \"{}\" is taken", row.key);
    mFileOrder.push_back(&row);
}

const TableRow* TableData::Find(std::string_view key) {
    Parse();
    const auto found = msData.find(key);
    return found != msData.end() ? found->second : nullptr;
}

const TableRow& TableData::Require(std::string_view key) {
    if (const TableRow* row = Find(key)) return *row;
    throw Error("{} has no row \"{}\"", mName, key);
}

std::vector<const TableRow*> TableData::WithPrefix(std::string_view prefix) {
    Parse();
    std::vector<const TableRow*> rows;
    // The added ':' keeps parts whole: the prefix "a:1:" takes "a:1" and "a:1:3" but not "a:12".
    for (const TableRow* row : mFileOrder)
        if (prefix.empty() || (row->key + ':').starts_with(prefix)) rows.push_back(row);
    return rows;
}

}  // namespace core
