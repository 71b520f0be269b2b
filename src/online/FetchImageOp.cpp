/*
 * Requests a file and puts the answer on the device. Execute starts the request; for a 200,
 * BaseNetworkOp calls SaveImageLocally before it tells the receiver, so the file result is settled
 * by then.
 */
#include "online/FetchImageOp.h"

#include "core/services/ExtractFilesManager.h"
#include "engine/system/Files.h"

FetchImageOp::FetchImageOp(int id, std::string remotePath, std::string localPath, std::string fetchPath,
                           IRequestCallBack* callback, bool flag, bool unzip, const void* context)
    : BaseNetworkOp(callback, context, kRawResponse, "FetchImageOp", kOpFetchImage),
      nId(id),
      strImageFetchURL(std::move(remotePath)),
      bFlag(flag),
      strFetchPath(std::move(fetchPath)),
      strLocalPath(std::move(localPath)),
      bUnzip(unzip) {}

const FetchImageOp* FetchImageOp::from(const BaseNetworkOp* operation) {
  return dynamic_cast<const FetchImageOp*>(operation);
}

unsigned FetchImageOp::Execute() {
  // shared_from_this throws unless a shared_ptr already owns the operation.
  return nRequestId = WebRequest::Get("Content-Type:image/jpeg", GetBaseURL() + strFetchPath, shared_from_this());
}

void FetchImageOp::SaveImageLocally(const std::vector<char>& body) {
  bFileOperationsSuccess = engine::files::write(strLocalPath, {body.data(), body.size()});
  if (!bFileOperationsSuccess || !bUnzip) return;
  bFileOperationsSuccess = ExtractFilesManager::UnzipFiles(strLocalPath, engine::files::folderOf(strLocalPath));
  // The archive goes even when unpacking failed; the flag keeps the result of the unpacking.
  engine::files::remove(strLocalPath);
}
