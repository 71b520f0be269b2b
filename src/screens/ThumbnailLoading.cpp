// The steps in which a ThumbnailView gets its thumbnails.

#include "core/services/GlobalSettingManager.h"
#include "core/services/LanguageManager.h"
#include "engine/system/Files.h"
#include "engine/system/Format.h"
#include "engine/system/Log.h"
#include "online/FetchImageOp.h"
#include "online/NetworkServer.h"
#include "screens/ThumbnailView.h"

using namespace engine;

namespace {

// Waited both before and after a visit, so the tenth row has its turn after about 1.9 s.
constexpr float kPause = 0.1f;

// The steps' names, for their timers and the log.
constexpr char kNext[] = "OnScheduleLoadingChildImages";
constexpr char kVisit[] = "OnScheduleLoadOneChildImages";
constexpr char kCheck[] = "OnScheduleCheckUpdateChildImage";
constexpr char kUpdate[] = "OnScheduleUpdateChildImage";
// Not a step but the deadline of a request. Timers are cancelled and looked up by name, so these
// names have to differ.
constexpr char kPatience[] = "archive patience";

}  // namespace

// Timers are not cancelled here: a step that still fires places nothing once bStartLoadingImages
// is false. With strAwaitedArchive empty, a late failure is not reported to the player either.
void ThumbnailView::ResetData() {
  nLoadID = nTotalFetchImgCount = nCurrRecvFetchImgCount = 0;
  bStartLoadingImages = bUpdateScheduled = bWaitingForFetch = false;
  strAwaitedArchive.clear();
  mapImageHolders.clear();
}

void ThumbnailView::startLoading() {
  // A step left over from the last build would take this one for its own.
  for (const char* step : {kVisit, kCheck, kUpdate, kPatience}) cancelTimer(step);
  // Allows this build a request of its own, as visit() asks only while this is false.
  bFetchRequested = false;
  bStartLoadingImages = true;
  if (kind_.logsStart) log("In LoadDataInUI() method before scheduling %s::%s", kind_.className, kNext);
  schedule(0, kNext, &ThumbnailView::OnScheduleLoadingChildImages);
}

void ThumbnailView::OnScheduleLoadingChildImages() {
  trace(kNext);
  if (bStartLoadingImages && nLoadID < std::ssize(mapImageHolders)) {
    trace(kNext, " before scheduling %s::%s", kind_.className, kVisit);
    return schedule(kPause, kVisit, &ThumbnailView::OnScheduleLoadOneChildImages);
  }
  trace(kNext, "  trying to set bStartLoadingImages");
  // Once a request is made, the loading has to count as running past the last row, or Callback and
  // the update step would ignore the archive.
  if (bWaitingForFetch) return;
  trace(kNext, "  set bStartLoadingImages = false");
  bStartLoadingImages = false;
}

void ThumbnailView::OnScheduleLoadOneChildImages() {
  trace(kVisit);
  if (!bStartLoadingImages) return;
  trace(kVisit, " loc 1");
  if (!mapImageHolders.contains(nLoadID)) return;
  trace(kVisit, " loc 2 nLoadID = %d", nLoadID);
  // A reload can leave the model with fewer rows than there are holders; a row beyond its end is
  // passed over.
  if (nLoadID < rowCount()) visit(nLoadID);

  trace(kVisit, " loc 6 nCurrLoadingImgIndx = %d", nLoadID);
  // The row counts as visited even without a thumbnail, since an arrival puts all rows in the
  // queue again.
  ++nLoadID;
  schedule(kPause, kNext, &ThumbnailView::OnScheduleLoadingChildImages);
  if (!bWaitingForFetch) return;
  trace(kVisit, " loc 7 nCurrLoadingImgIndx = %d", nLoadID);
  // Later rows come through here too, but bUpdateScheduled lets the check start the update step
  // just once.
  schedule(kPause, kCheck, &ThumbnailView::OnScheduleCheckUpdateChildImage);
}

void ThumbnailView::visit(int row) {
  trace(kVisit, " loc 3 nLoadID = %d", row);
  const Source source = sourceOf(row);
  if (!source.icon.empty()) trace(kVisit, " loc 4 strLoadIcon = %s", source.icon.c_str());
  // If rows 2 and 3 both lack their file, row 2 sends the request and row 3 keeps its spinner
  // until the same arrival.
  if (!place(row, source.icon) && !bFetchRequested) requestArchive(source);
}

void ThumbnailView::requestArchive(const Source& source) {
  trace(kVisit, " loc 5 strLoadIcon = %s", source.icon.c_str());
  const std::string archive = kind_.archiveRule(source.fetchURL);
  // Nothing is marked as requested yet, so the next row without a file may still ask.
  if (archive.empty()) return;

  // Set before the request goes out, so that an answer during the call would find the state
  // complete.
  bWaitingForFetch = bFetchRequested = true;
  strAwaitedArchive = archive;
  // A server that stays silent would use up all its attempts long after the player's patience.
  after(kArchivePatience, kPatience, [this, archive] { giveUp(archive, Want::kNetwork); });
  NetworkServer::FetchImageData(source.downloadId, archive, files::writableFolder() + archive, true, this, false, true,
                                nullptr);
}

void ThumbnailView::Callback(BaseNetworkOp* operation, const void*) {
  const FetchImageOp* download = FetchImageOp::from(operation);
  if (!download) return;
  if (!download->Succeeded(kOpFetchImage)) return giveUp(download->strImageFetchURL, Want::kNetwork);
  if (!download->GetFileOperationsSucess()) return giveUp(download->strImageFetchURL, Want::kRoom);
  // Recorded even if the screen has ended its loading meanwhile, so that the database still learns
  // of the download.
  recordArrival(download->nId);
  if (!bStartLoadingImages) return;

  // It may be one that an earlier visit asked for.
  if (download->strImageFetchURL == strAwaitedArchive) {
    strAwaitedArchive.clear();
    cancelTimer(kPatience);
  }
  if (kind_.logsArrival) {
    log("In %s::Callback strImageFetchURL = %s", kind_.className, download->strImageFetchURL.c_str());
  }
  // One archive may serve several tiles, so all rows are tried again, placed or not.
  for (const auto& [row, holder] : mapImageHolders) lstLoadImages.push_back(row);
  placeSoon();  // the update step may have ended when the archive was given up on
}

void ThumbnailView::placeSoon() {
  if (!hasTimer(kUpdate)) schedule(0, kUpdate, &ThumbnailView::OnScheduleUpdateChildImage);
}

void ThumbnailView::OnAbandoned(BaseNetworkOp* operation, const void*) {
  if (const FetchImageOp* download = FetchImageOp::from(operation)) giveUp(download->strImageFetchURL, Want::kNetwork);
}

void ThumbnailView::giveUp(const std::string& archive, Want want) {
  // Failures of an archive that is no longer awaited end here. As the name is cleared below, the
  // deadline, an error and an abandoned request do not each show the message.
  if (archive.empty() || archive != strAwaitedArchive) return;
  log("%s gives up on the thumbnails of %s", kind_.className, archive.c_str());
  strAwaitedArchive.clear();
  // The name may belong to the callback of this very timer, so `archive` is not read after the
  // cancel.
  cancelTimer(kPatience);
  markMissing();
  const char* why = want == Want::kRoom ? "det_nothumbs_room" : "det_nothumbs_network";
  GlobalSettingManager::getInstance()->ShowToastMessage(localized("head_nothumbs"), localized(why));
}

void ThumbnailView::askAgainIfMissing(const engine::Node* tile) {
  if (!tile || !hasTile(tile->userData()) || !isMarked(tile->userData())) return;
  const Source source = sourceOf(tile->userData());
  if (kind_.archiveRule(source.fetchURL).empty()) return;  // nothing to ask for
  // Comes after the test above, as spinners started without a request would have nothing to stop
  // them.
  spinAgain();
  requestArchive(source);
  placeSoon();
}

void ThumbnailView::OnScheduleCheckUpdateChildImage() {
  trace(kCheck);
  if (!bUpdateScheduled) {
    trace(kCheck, " loc 1");
    schedule(0, kUpdate, &ThumbnailView::OnScheduleUpdateChildImage);
    bUpdateScheduled = true;
  }
  trace(kCheck, " loc 2");
}

void ThumbnailView::OnScheduleUpdateChildImage() {
  trace(kUpdate);
  if (bStartLoadingImages) {
    placeArrivals();
    // Only an archive that is awaited can bring more: its callback starts the step again if it comes late.
    if (!strAwaitedArchive.empty()) {
      trace(kUpdate, " loc 6 nCurrRecvFetchImgCount=%d, nTotalFetchImgCount=%d", nCurrRecvFetchImgCount,
            nTotalFetchImgCount);
      schedule(kPause, kUpdate, &ThumbnailView::OnScheduleUpdateChildImage);
    }
  }
  trace(kUpdate, " loc 8");
}

void ThumbnailView::placeArrivals() {
  trace(kUpdate, " loc 1 lstLoadImages.size=%zu", lstLoadImages.size());
  while (!lstLoadImages.empty()) {
    const int row = lstLoadImages.front();
    trace(kUpdate, " loc 2");
    trace(kUpdate, " loc 4 loadDataIndex=%d", row);
    // The queue is not emptied by ResetData and may hold rows of an earlier grid, hence the check.
    if (hasTile(row) && place(row, sourceOf(row).fetchURL)) {
      // The icon refers to the model's row, so the model itself now has the path.
      sourceOf(row).icon = sourceOf(row).fetchURL;
      // The count is raised inside the log call, so removing the line would stop the counting.
      trace(kUpdate, " loc 5 nCurrRecvFetchImgCount=%d", ++nCurrRecvFetchImgCount);
    }
    lstLoadImages.pop_front();
    trace(kUpdate, " loc 5 lstLoadImages.size=%zu", lstLoadImages.size());
  }
}

void ThumbnailView::schedule(float seconds, const char* name, Step step) {
  after(seconds, name, std::bind_front(step, this));
}

void ThumbnailView::trace(const char* step) const { log("In %s::%s() method", kind_.className, step); }

void ThumbnailView::trace(const char* step, const char* details, ...) const {
  va_list arguments;
  va_start(arguments, details);
  log("In %s::%s() method%s", kind_.className, step, formatList(details, arguments).c_str());
  va_end(arguments);
}
