/*
 * Packs one screen three ways onto a disk image: as a program that shows it, as its set and as its
 * codes, each built by another exporter and passed to the image builder under a name cut to fit
 * the directory. A screen of the wrong size is refused before anything is built.
 */
#include "core/exports/DiskExport.h"

#include "core/exports/CharSetExport.h"
#include "core/exports/RunnablePrg.h"
#include "core/formats/DiskImage.h"
#include "core/formats/ScreenFile.h"

namespace diskexport {
namespace {

// `name` and `suffix` as a disk file's name of at most 16 characters, the name cut short.
std::string FileName(const std::string& name, const std::string& suffix)
{
    // The suffix stays whole and the name gives way. With 16 characters to fill, " screen" takes 7
    // and leaves the first 9 of the name.
    return (name.empty() ? std::string("screen") : name.substr(0, d64::MostNameCharacters - suffix.size())) + suffix;
}

}  // namespace

Result<std::vector<std::uint8_t>> BuildScreenDisk(const std::string& name, const charset::Bytes& set,
                                                  const screen::ScreenData& screen, std::uint16_t setAddress)
{
    if (!screen.IsMachineSize())
        return Result<std::vector<std::uint8_t>>::Failure(
            "A disk image holds the runnable program of a screen of 40 × 25 cells, and this one is " +
            std::to_string(screen.Width) + " × " + std::to_string(screen.Height) + ".");
    const std::vector<d64::DiskFile> files{
        {FileName(name, ""), d64::FileType::Prg, runnable::BuildRunnablePrg(set, screen)},
        {FileName(name, " set"), d64::FileType::Prg, charsetexport::BuildCharSetPrg(setAddress, set)},
        {FileName(name, " screen"), d64::FileType::Prg, screen::BuildScreenPrg(screen)}};
    return d64::BuildDiskImage(FileName(name, ""), files);
}

}  // namespace diskexport
