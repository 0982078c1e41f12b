#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/cells.h"

namespace core {

/// What every row has. Rows are shared, never change, and live as long as the engine: hold them by plain pointer.
struct TableRow {
    std::string key;

    virtual ~TableRow() = default;
    /// Reads the columns that follow the key.
    virtual void Read(Cells& cells) = 0;
};

/// The text of one table and, from the first lookup on, its rows.
class TableData {
public:
    using RowFactory = std::unique_ptr<TableRow> (*)();

    TableData(std::string name, RowFactory makeRow) : mName(std::move(name)), mMakeRow(makeRow) {}

    void SetText(std::string csv);
    /// A malformed row raises an error; the rows before it stay, and the table counts as parsed.
    void Parse();

    const TableRow* Find(std::string_view key);
    const TableRow& Require(std::string_view key);
    /// In file order, the rows whose key followed by ':' begins with `prefix`.
    std::vector<const TableRow*> WithPrefix(std::string_view prefix);

private:
    void AddRow(std::string_view text);

    std::string mName;
    RowFactory mMakeRow;
    std::string sCSV;
    bool sInitialized = false;
    std::map<std::string_view, const TableRow*> msData;
    std::vector<const TableRow*> mFileOrder;
    std::vector<std::unique_ptr<TableRow>> mEveryRowMade;  // a reload must not pull rows from under their holders
};

/// Makes a row class its own table. The class states its columns as fields, and their order in `Read`.
/// A key may be given in parts, texts or numbers, which are joined with ':'.
template <class Row>
class Table : public TableRow {
public:
    /// The row with exactly that key, or null.
    template <class... Keys>
    static const Row* Tem(const Keys&... keys) {
        return static_cast<const Row*>(Data().Find(JoinKey(keys...)));
    }
    /// The same for a row that must exist: a missing one raises an error that names the table and the key.
    template <class... Keys>
    static const Row& Require(const Keys&... keys) {
        return static_cast<const Row&>(Data().Require(JoinKey(keys...)));
    }
    /// In file order, the rows whose key begins with these whole parts; with none, every row.
    template <class... Keys>
    static std::vector<const Row*> Lis(const Keys&... keys) {
        std::vector<const Row*> rows;
        for (const TableRow* row : Data().WithPrefix(Prefix(keys...))) rows.push_back(static_cast<const Row*>(row));
        return rows;
    }
    /// Every key with its row, in file order.
    static std::vector<std::pair<std::string_view, const Row*>> Dic() {
        std::vector<std::pair<std::string_view, const Row*>> entries;
        for (const Row* row : Lis()) entries.emplace_back(row->key, row);
        return entries;
    }

    static void SetSerializeCsv(std::string csv) { Data().SetText(std::move(csv)); }
    /// Every lookup does this first.
    static void Serialize() { Data().Parse(); }

private:
    struct Storage : TableData {
        Storage()
            : TableData(TypeName(typeid(Row)), [] { return std::unique_ptr<TableRow>(std::make_unique<Row>()); }) {}
    };
    static TableData& Data() { return Service<Storage>(); }

    template <class... Keys>
    static std::string Prefix(const Keys&... keys) {
        return (std::string() + ... + fmt::format("{}:", keys));
    }
    template <class First, class... Rest>
    static std::string JoinKey(const First& first, const Rest&... rest) {
        return (fmt::format("{}", first) + ... + fmt::format(":{}", rest));
    }
};

}  // namespace core
