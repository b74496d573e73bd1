#pragma once

namespace zorbiut::app {
class Phafprm;
}

// Completing a software package downloaded into the client folder.
namespace zorbiut::distrib {

// CmdCompleteDownLoad: keeps the current package as the previous edition and
// extracts the downloaded archive into the package folder.
void completeDownload(app::Phafprm& main);
// cmd_HAFAZA_9: the network folder of distribution type 9, into txt_HAFAZA_9.
void chooseNetworkPackageFolder(app::Phafprm& main);

void attachDownloadCompletion(app::Phafprm& main);

} // namespace zorbiut::distrib
