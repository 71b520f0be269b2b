/*
 * Reads the catalogue's three tiers, Level, Sublevel and Childlevel, into the record structs or
 * into single outputs. Single rows are fetched by key through selectById, or through
 * selectCollectionWithCategory when the category's name is needed too; lists are read row by row
 * and appended to the caller's vector. Columns and outputs are matched by position only, so a
 * SELECT and the outputs that go with it must be changed together.
 */
#include "database/BoardTables.h"
#include "database/LocalDBHelper.h"

using namespace database;

namespace {

// Each tier's key is its table's name followed by "id".
Statement selectById(const std::string& columns, const std::string& table, int id) {
  // selectById("Cost", "Sublevel", 7) gives "SELECT Cost FROM Sublevel WHERE Sublevelid = ?" with
  // 7 bound. Only the id is bound; columns and table become part of the SQL, so pass fixed names
  // and no outside text.
  return {"SELECT " + columns + " FROM " + table + " WHERE " + table + "id = ?", {id}};
}

// USING merges the two Levelid columns, so callers can name Levelid without a prefix, but Name
// exists in both tables and needs `category.` or `collection.`. A collection whose category has no
// row gives no result, as this is an inner join.
Statement selectCollectionWithCategory(const std::string& columns, int sublevelId, bool daily) {
  return {"SELECT " + columns + " FROM " + twinTable("Sublevel", daily) + " AS collection JOIN " +
              twinTable("Level", daily) + " AS category USING (Levelid) WHERE Sublevelid = ?",
          {sublevelId}};
}

}  // namespace

bool LocalDBHelper::GetLevelData(std::vector<_LevelData>& levels, bool daily) {
  // There is no ORDER BY, so callers must not rely on the order of the categories.
  const Statement query{"SELECT Levelid, Points, Languageid, Completed, Started, Name, Icon, Image, Unlocked FROM " +
                        twinTable("Level", daily)};
  const auto append = [&](Row& row) {
    // The reference holds only until the next emplace_back, which may move the elements, so it is
    // filled at once and not kept.
    _LevelData& level = levels.emplace_back();
    row.into(level.levelId, level.points, level.languageId, level.completed, level.started, level.name, level.icon,
             level.image, level.unlocked);
  };
  return read(query, append).foundRow();
}

bool LocalDBHelper::GetSublevelData(int levelId, std::vector<_SublevelData>& sublevels, bool daily) {
  const Statement query{
      "SELECT Sublevelid, HintsUsed, PointsWon, StarsWon, Started, Completed, Name, Icon, FetchURL, CChildCount, "
      "Cost, Bought, Unlocked FROM " +
          twinTable("Sublevel", daily) + " WHERE Levelid = ?",
      {levelId}};
  const auto append = [&](Row& row) {
    _SublevelData& sublevel = sublevels.emplace_back();
    // Follows the order of the SELECT above, not that of the struct's fields.
    row.into(sublevel.sublevelId, sublevel.hintsUsed, sublevel.pointsWon, sublevel.starsWon, sublevel.started,
             sublevel.completed, sublevel.name, sublevel.icon, sublevel.fetchURL, sublevel.childCount, sublevel.cost,
             sublevel.bought, sublevel.unlocked);
  };
  return read(query, append).completedQuery();
}

// `source` is what comes after FROM: a table name with its conditions, such as "Childlevel WHERE
// Sublevelid = ?", and the values for its placeholders. Whatever it names has to offer all the
// columns listed here.
ReadResult LocalDBHelper::readPictures(const Statement& source, std::vector<_ChildlevelData>& pictures) {
  const std::string sql =
      "SELECT Childlevelid, Sublevelid, HintsUsed, PointsWon, StarsWon, Started, Completed, Name, Icon, Word, "
      "FetchURL, Image, ImageURL, Unlocked FROM " +
      source.sql;
  return read({sql, source.values}, [&](Row& row) {
    _ChildlevelData& picture = pictures.emplace_back();
    row.into(picture.childlevelId, picture.sublevelId, picture.hintsUsed, picture.pointsWon, picture.starsWon,
             picture.started, picture.completed, picture.name, picture.icon, picture.word, picture.fetchURL,
             picture.image, picture.imageURL, picture.unlocked);
  });
}

bool LocalDBHelper::GetChildlevelData(int sublevelId, std::vector<_ChildlevelData>& pictures, bool daily) {
  return readPictures({twinTable("Childlevel", daily) + " WHERE Sublevelid = ?", {sublevelId}}, pictures)
      .completedQuery();
}

bool LocalDBHelper::GetLevelIdAndName(int sublevelId, int& levelId, std::string& levelName, bool daily) {
  // Levelid is the column that joins the two tables, so the id and the name come from one query.
  const Statement query = selectCollectionWithCategory("Levelid, category.Name", sublevelId, daily);
  return readInto(query, levelId, levelName).completedQuery();
}

bool LocalDBHelper::GetChildLevelTransitionData(bool daily, int sublevelId, _ChildTransitionData& transition) {
  const Statement query = selectCollectionWithCategory(
      "Levelid, category.Name, collection.Name, Bought, Cost, CChildCount, FetchURL", sublevelId, daily);
  return readInto(query, transition.levelId, transition.levelName, transition.collectionName, transition.bought,
                  transition.cost, transition.childCount, transition.fetchURL)
      .completedQuery();
}

bool LocalDBHelper::GetGameSublevelBGImage(int sublevelId, std::string& image) {
  return readInto(selectById("BkgImage", "Sublevel", sublevelId), image).foundRow();
}

bool LocalDBHelper::GetSublevelFromChildlevel(int childlevelId, int& sublevelId) {
  return readInto(selectById("Sublevelid", "Childlevel", childlevelId), sublevelId).foundRow();
}

bool LocalDBHelper::GetLevelFromSublevel(int sublevelId, int& levelId) {
  return readInto(selectById("Levelid", "Sublevel", sublevelId), levelId).foundRow();
}

bool LocalDBHelper::GetSublevelsForLevel(int levelId, int& count) {
  return readInto(selectById("CSublevelCount", "Level", levelId), count).foundRow();
}

bool LocalDBHelper::GetChildlevelsForSublevel(int sublevelId, int& count) {
  return readInto(selectById("CChildCount", "Sublevel", sublevelId), count).foundRow();
}

// A collection's reward is read from its Cost column; there is no separate column for it here.
bool LocalDBHelper::GetRewardCoinsForSublevel(int sublevelId, int& coins) {
  return readInto(selectById("Cost", "Sublevel", sublevelId), coins).foundRow();
}

bool LocalDBHelper::GetSublevelStartedStatus(int sublevelId, int& started) {
  return readInto(selectById("Started", "Sublevel", sublevelId), started).foundRow();
}

bool LocalDBHelper::GetSublevelCompletedStatus(int sublevelId, int& completed) {
  return readInto(selectById("Completed", "Sublevel", sublevelId), completed).foundRow();
}

bool LocalDBHelper::GetChildlevelStartedStatus(int childlevelId, int& started) {
  return readInto(selectById("Started", "Childlevel", childlevelId), started).foundRow();
}

bool LocalDBHelper::GetChildlevelCompletedStatus(int childlevelId, int& completed) {
  return readInto(selectById("Completed", "Childlevel", childlevelId), completed).foundRow();
}

bool LocalDBHelper::GetSublevelGameData(int childlevelId, int& sublevelId, int& hintsUsed, int& arrowsUsed,
                                        int& bombsUsed, int& rocketsUsed, int& coinsUsed, int& pointsWon,
                                        int& starsWon) {
  // The eight columns stand in the order of the eight outputs: the fifth, RocketsUsed, goes to
  // `rocketsUsed`. All are ints, so a column added or moved on one side only would compile and
  // fill the wrong outputs.
  const Statement query =
      selectById("Sublevelid, HintsUsed, ArrowsUsed, BombsUsed, RocketsUsed, CoinsUsed, PointsWon, StarsWon",
                 "Childlevel", childlevelId);
  return readInto(query, sublevelId, hintsUsed, arrowsUsed, bombsUsed, rocketsUsed, coinsUsed, pointsWon, starsWon)
      .foundRow();
}
