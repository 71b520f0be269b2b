/*
 * Stores settings as text cells, addressed by a row Id and a column number from 1 to 10, and keeps
 * two small tables for the last invite day and the surface dialogs. Cells can be read or written
 * singly, in pairs or as a whole row. The column names are built here and joined into the SQL,
 * while values and row ids are bound.
 */
#include "database/LocalDBHelper.h"

using namespace database;

namespace {

constexpr int kSettingsColumns = 10;

// "Param1, Param2, ..." with `suffix` after each name.
std::string allColumns(const std::string& suffix = "") {
  // With the suffix " = ?" this gives "Param1 = ?, Param2 = ?" and so on, ready for a SET clause.
  std::string list;
  for (int column = 1; column <= kSettingsColumns; ++column) {
    list += (column == 1 ? "" : ", ") + LocalDBHelper::GetSettingsColumnName(column) + suffix;
  }
  return list;
}

Statement selectCells(const std::string& columns, int rowId) {
  return {"SELECT " + columns + " FROM Settings WHERE Id = ?", {rowId}};
}

}  // namespace

// The number is not checked, so a caller must pass a column that the table has.
std::string LocalDBHelper::GetSettingsColumnName(int column) { return "Param" + std::to_string(column); }

bool LocalDBHelper::GetSettingsState(std::string& value, int rowId, int column) {
  return readInto(selectCells(GetSettingsColumnName(column), rowId), value).completedQuery();
}

bool LocalDBHelper::SetSettingsState(const std::string& value, int rowId, int column) {
  return write("UPDATE Settings SET " + GetSettingsColumnName(column) + " = ? WHERE Id = ?", {value, rowId});
}

bool LocalDBHelper::GetProperties(int rowId, int firstColumn, std::string& first, int secondColumn,
                                  std::string& second) {
  const std::string columns = GetSettingsColumnName(firstColumn) + ", " + GetSettingsColumnName(secondColumn);
  return readInto(selectCells(columns, rowId), first, second).completedQuery();
}

bool LocalDBHelper::SetProperties(int rowId, int firstColumn, const std::string& first, int secondColumn,
                                  const std::string& second) {
  const std::string cells =
      GetSettingsColumnName(firstColumn) + " = ?, " + GetSettingsColumnName(secondColumn) + " = ?";
  return write("UPDATE Settings SET " + cells + " WHERE Id = ?", {first, second, rowId});
}

bool LocalDBHelper::GetAllSettingsState(std::vector<std::string>& values, int rowId) {
  const auto append = [&](Row& row) {
    // Values are added after those already in the vector, in column order.
    for (int column = 1; column <= kSettingsColumns; ++column) values.push_back(row.nextText());
  };
  return read(selectCells(allColumns(), rowId), append).completedQuery();
}

bool LocalDBHelper::SetAllSettingsState(const std::vector<std::string>& values, int rowId) {
  // A short list is refused before anything is written; of twelve values, the first ten are used.
  if (values.size() < kSettingsColumns) return false;
  std::vector<Value> bound(values.begin(), values.begin() + kSettingsColumns);
  // The row id comes last because its placeholder stands in the WHERE, after the ten cells.
  bound.emplace_back(rowId);
  return write("UPDATE Settings SET " + allColumns(" = ?") + " WHERE Id = ?", bound);
}

bool LocalDBHelper::GetLastInviteAction(int& day) {
  return readInto({"SELECT Day FROM LastInviteAction"}, day).foundRow();
}

// Without a WHERE, this sets the day in every row of the table.
bool LocalDBHelper::SetLastInviteAction(int day) { return write("UPDATE LastInviteAction SET Day = ?", {day}); }

bool LocalDBHelper::GetSurfaceData(_enumSurfaceDialog dialog, int& subType, int& count) {
  // The columns are selected as Count, SubType, so the targets follow that order and not the
  // parameters'.
  return readInto({"SELECT Count, SubType FROM SurfaceDialogData WHERE Type = ?", {dialog}}, count, subType).foundRow();
}

bool LocalDBHelper::SetSurfaceData(_enumSurfaceDialog dialog, int subType, int count) {
  return write("UPDATE SurfaceDialogData SET SubType = ?, Count = ? WHERE Type = ?", {subType, count, dialog});
}
