#pragma once

#include <deque>
#include <map>

#include "core/services/IRequestCallBack.h"
#include "screens/ArchivePath.h"
#include "screens/ListView.h"

// A list whose tiles start with a spinner and get their thumbnails step by step, so that opening it takes no time.
// One tile is visited every 0.2 s. The first whose thumbnail is not on the device asks for its archive, at most one for
// each build of the grid, and a step that polls every 0.1 s places what has arrived. An archive that cannot be had (no
// answer within kArchivePatience, a damaged one, no room for it) ends the spinners of the tiles that wait for it, with
// a mark in their place, and the player is told once. The next build asks again, and so does a screen's tap on a marked
// tile where the tap would otherwise do nothing.
class ThumbnailView : public ListView, public IRequestCallBack {
 public:
  void LoadDataInUI() override;
  void UnLoadUITasks() override;
  void ResetData();  // ends the loading

  void OnScheduleLoadingChildImages();
  void OnScheduleLoadOneChildImages();
  void OnScheduleCheckUpdateChildImage();
  void OnScheduleUpdateChildImage();
  void Callback(BaseNetworkOp* operation, const void* context) override;
  void OnAbandoned(BaseNetworkOp* operation, const void* context) override;

  static constexpr float kArchivePatience = 20;  // seconds

 protected:
  // What one screen does differently from the next.
  struct Kind {
    const char* className;  // for the log
    GridRule gridRule;
    ArchiveRule archiveRule;
    tile::Tag thumbnailTag;
    bool logsStart = false;
    bool logsArrival = true;
  };

  // A row's thumbnail, with paths relative to the writable folder.
  struct Source {
    std::string& icon;  // empty until it has been downloaded
    const std::string& fetchURL;
    int downloadId;
  };

  explicit ThumbnailView(const Kind& kind) : kind_(kind) {}

  virtual int rowCount() = 0;
  virtual Source sourceOf(int row) = 0;
  virtual void recordArrival(int downloadId) = 0;
  virtual void dressTile(engine::MenuItem& /*tile*/, int /*row*/) {}  // as the grid is built
  virtual void fillPriceTag(engine::Sprite& priceTag, int row) = 0;   // as the thumbnail is placed
  virtual void onTileTapped(engine::Node* tile) = 0;                  // its user data is its row

  bool hasTile(int row) { return mapImageHolders.contains(row) && row < rowCount(); }
  bool isReady(const engine::Node* tile);            // shows its thumbnail and is not locked
  void askAgainIfMissing(const engine::Node* tile);  // when the tile carries the mark of a missing thumbnail

  std::map<int, engine::Ref<engine::Sprite>> mapImageHolders;  // by row

 private:
  using Step = void (ThumbnailView::*)();

  engine::Ref<engine::MenuItem> makeTile(int row);
  void startLoading();
  void visit(int row);
  void requestArchive(const Source& source);
  void placeArrivals();
  enum class Want { kNetwork, kRoom };
  void giveUp(const std::string& archive, Want want);  // unless another archive is awaited
  void markMissing();
  bool isMarked(int row) const;
  void spinAgain();         // the marked tiles
  void placeSoon();         // what has arrived, unless the update step is on its way
  bool isMissing(int row);  // shows no thumbnail, and will not in this build unless its archive arrives
  bool place(int row, const std::string& path);
  void schedule(float seconds, const char* name, Step step);
  void trace(const char* step) const;
  [[gnu::format(printf, 3, 4)]] void trace(const char* step, const char* details, ...) const;

  const Kind kind_;
  int nLoadID = 0;  // the next row to visit
  int nTotalFetchImgCount = 0;
  int nCurrRecvFetchImgCount = 0;
  bool bStartLoadingImages = false;
  bool bFetchRequested = false;
  bool bWaitingForFetch = false;  // stays set after the archive has arrived, which keeps the loading on
  bool bUpdateScheduled = false;
  std::string strAwaitedArchive;  // until it has arrived
  std::deque<int> lstLoadImages;  // the rows to look at again
};
