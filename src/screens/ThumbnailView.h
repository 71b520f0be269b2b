#pragma once

#include <deque>
#include <map>

#include "core/services/IRequestCallBack.h"
#include "screens/ArchivePath.h"
#include "screens/ListView.h"

// A list whose tiles start with a spinner and get their thumbnails step by step, so that opening it takes no time.
// One tile is visited every 0.2 s. The first whose thumbnail is not on the device asks for its archive, at most one for
// each build of the grid, and a step that polls every 0.1 s places what has arrived.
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
  bool isReady(const engine::Node* tile);  // shows its thumbnail and is not locked

  std::map<int, engine::Ref<engine::Sprite>> mapImageHolders;  // by row

 private:
  using Step = void (ThumbnailView::*)();

  engine::Ref<engine::MenuItem> makeTile(int row);
  void startLoading();
  void visit(int row);
  void requestArchive(const Source& source);
  void placeArrivals();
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
