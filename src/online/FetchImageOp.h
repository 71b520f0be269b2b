#pragma once

#include "online/BaseNetworkOp.h"

// Downloads one picture or one archive of thumbnails. Status kSuccess says only that the server sent it; whether it is
// on the device is told by GetFileOperationsSucess.
//
//   const FetchImageOp* download = FetchImageOp::from(operation);
//   if (download && download->GetFileOperationsSucess()) ...
class FetchImageOp : public BaseNetworkOp {
 public:
  FetchImageOp(int id, std::string remotePath, std::string localPath, std::string fetchPath, IRequestCallBack* callback,
               bool flag, bool unzip, const void* context);

  // Null for no operation, or one of another kind.
  static const FetchImageOp* from(const BaseNetworkOp* operation);

  unsigned Execute() override;

  bool GetFileOperationsSucess() const { return bFileOperationsSuccess; }

  // As the caller gave them.
  const int nId;
  const std::string strImageFetchURL;
  const bool bFlag;

 private:
  void SaveImageLocally(const std::vector<char>& body) override;

  std::string strFetchPath;
  std::string strLocalPath;
  bool bUnzip;
  bool bFileOperationsSuccess = false;
};
