/*
 * Builds a disk image in memory from a list of named files, or gives back the reason it cannot.
 * BuildDiskImage takes the files in turn: the bytes go into free sectors as a linked chain, then
 * an entry naming the chain's first sector goes into the directory on track 18. One Disk object
 * carries the image and the record of used sectors through all of this, so a sector must be marked
 * used before the next one is looked for. The free-block map is written from that record and
 * therefore comes last.
 */
#include "core/formats/DiskImage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace d64 {
namespace {

constexpr int TrackCount = 35;
constexpr int DirectoryTrack = 18;
constexpr std::size_t SectorSize = 256;
// The first two bytes of a file's sector link to the next one, which leaves 254 of the 256 for
// data.
constexpr std::size_t DataPerSector = 254;
constexpr std::uint8_t Padding = 0xA0;
// The drive reads the next sector of a file ten sectors on, as its DOS writes them.
constexpr int Interleave = 10;
constexpr int DirectoryInterleave = 3;
constexpr int EntriesPerSector = 8;
constexpr std::size_t EntrySize = 32;

// 17 x 21 + 7 x 19 + 6 x 18 + 5 x 17 sectors make 683, and 683 x 256 bytes is ImageSize.
int SectorsOf(int track) { return track <= 17 ? 21 : track <= 24 ? 19 : track <= 30 ? 18 : 17; }

// Tracks count from 1 and sectors from 0. As tracks differ in length, those before are summed:
// track 18, sector 0 lies at 357 x 256 = 91392.
std::size_t Offset(int track, int sector)
{
    std::size_t offset = 0;
    for (int before = 1; before < track; ++before)
        offset += std::size_t(SectorsOf(before)) * SectorSize;
    return offset + std::size_t(sector) * SectorSize;
}

struct Place {
    int Track;
    int Sector;
};

// The image's sectors and which are used, the free-block map written from it at the end.
class Disk {
public:
    Disk() : image_(ImageSize, 0)
    {
        for (int track = 1; track <= TrackCount; ++track)
            used_[std::size_t(track)].assign(std::size_t(SectorsOf(track)), false);
    }

    std::uint8_t* Sector(Place place) { return &image_[Offset(place.Track, place.Sector)]; }

    void Use(Place place) { used_[std::size_t(place.Track)][std::size_t(place.Sector)] = true; }

    // The next free sector of a file's track `interleave` on from `after`, or of the next
    // track from the directory outwards.
    std::optional<Place> NextFree(std::optional<Place> after)
    {
        for (const int track : TrackOrder(after ? after->Track : 0)) {
            const int count = SectorsOf(track);
            // From sector 17 of a 21-sector track the search starts at 27 % 21 = 6 and goes on one
            // by one, so a track is left only when it is full.
            const int start = after && after->Track == track ? after->Sector + Interleave : 0;
            for (int step = 0; step < count; ++step) {
                const int sector = (start + step) % count;
                if (!used_[std::size_t(track)][std::size_t(sector)])
                    return Place{track, sector};
            }
        }
        // Sectors are never freed, so the tracks TrackOrder leaves out were already full; an empty
        // result means no track but the directory's has room.
        return std::nullopt;
    }

    // The directory's next sector, three on from the last, on its own track.
    std::optional<Place> NextDirectorySector(Place after)
    {
        const int count = SectorsOf(DirectoryTrack);
        for (int step = 1; step < count; ++step) {
            // Three shares no factor with the track's 19 sectors, so the steps reach each other
            // sector once: from 16 comes 0, which the free-block map uses, then 3.
            const int sector = (after.Sector + DirectoryInterleave * step) % count;
            if (!used_[DirectoryTrack][std::size_t(sector)])
                return Place{DirectoryTrack, sector};
        }
        return std::nullopt;
    }

    int FreeOn(int track) const
    {
        int free = 0;
        for (const bool used : used_[std::size_t(track)])
            free += used ? 0 : 1;
        return free;
    }

    bool IsFree(int track, int sector) const { return !used_[std::size_t(track)][std::size_t(sector)]; }

    // Moves the bytes out, so no sector may be touched afterwards.
    std::vector<std::uint8_t> Image() { return std::move(image_); }

private:
    // The tracks nearest the directory first, as the drive's DOS fills them: 17 down to
    // 1, then 19 up to 35; from the track a file is on, onwards.
    static std::vector<int> TrackOrder(int from)
    {
        std::vector<int> order;
        for (int track = DirectoryTrack - 1; track >= 1; --track)
            order.push_back(track);
        for (int track = DirectoryTrack + 1; track <= TrackCount; ++track)
            order.push_back(track);
        if (from != 0)
            order.erase(order.begin(), std::find(order.begin(), order.end(), from));
        return order;
    }

    std::vector<std::uint8_t> image_;
    // Indexed by track number; element 0 stays empty because tracks count from 1.
    std::array<std::vector<bool>, TrackCount + 1> used_{};
};

// Fills all 16 bytes at `at`, padding a short name with 0xA0. It works byte by byte, so a
// character of two bytes in UTF-8 becomes two question marks.
void PutName(std::uint8_t* at, const std::string& name)
{
    for (std::size_t i = 0; i < MostNameCharacters; ++i) {
        const unsigned char c = i < name.size() ? static_cast<unsigned char>(name[i]) : 0;
        at[i] = i >= name.size() ? Padding : c < 0x20 || c > 0x7E ? std::uint8_t('?') : std::uint8_t(std::toupper(c));
    }
}

// Writes the file's sectors, each linked to the next; its first place and block count.
std::optional<std::pair<Place, int>> WriteFile(Disk& disk, const std::vector<std::uint8_t>& bytes)
{
    // Rounds up, so 300 bytes take (300 + 253) / 254 = 2 sectors. An empty file still takes one,
    // since its directory entry must point at a sector.
    const std::size_t count = std::max<std::size_t>(1, (bytes.size() + DataPerSector - 1) / DataPerSector);
    std::vector<Place> places;
    std::optional<Place> last;
    for (std::size_t i = 0; i < count; ++i) {
        last = disk.NextFree(last);
        if (!last)
            return std::nullopt;
        disk.Use(*last);
        places.push_back(*last);
    }
    // All places are chosen before any sector is written, because each sector names the one after
    // it.
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t* sector = disk.Sector(places[i]);
        const std::size_t from = i * DataPerSector;
        const std::size_t length = std::min(DataPerSector, bytes.size() - std::min(bytes.size(), from));
        std::copy(bytes.begin() + long(from), bytes.begin() + long(from + length), sector + 2);
        sector[0] = i + 1 < count ? std::uint8_t(places[i + 1].Track) : 0;
        // In the last sector the track is 0 and this byte is the index of the last byte in use:
        // with 46 bytes of data, at 2 to 47, it is 47.
        sector[1] = i + 1 < count ? std::uint8_t(places[i + 1].Sector) : std::uint8_t(length + 1);
    }
    return std::pair{places.front(), int(count)};
}

void WriteFreeMap(Disk& disk, const std::string& diskName)
{
    std::uint8_t* bam = disk.Sector({DirectoryTrack, 0});
    bam[0] = DirectoryTrack;
    bam[1] = 1;
    bam[2] = 'A';
    for (int track = 1; track <= TrackCount; ++track) {
        // Four bytes for each track: the number of free sectors, then one bit per sector, set
        // while it is free. Sector 10 is bit 2 of entry[2]. Track 35 ends at byte 143, just before
        // the disk's name at 0x90.
        std::uint8_t* entry = bam + 4 * track;
        entry[0] = std::uint8_t(disk.FreeOn(track));
        for (int sector = 0; sector < SectorsOf(track); ++sector)
            if (disk.IsFree(track, sector))
                entry[1 + sector / 8] |= std::uint8_t(1 << (sector % 8));
    }
    PutName(bam + 0x90, diskName);
    // The padding goes in first, as the disk's ID and DOS type are then written over parts of it.
    std::fill(bam + 0xA0, bam + 0xAB, Padding);
    bam[0xA2] = '0';
    bam[0xA3] = '1';
    bam[0xA5] = '2';
    bam[0xA6] = 'A';
}

std::optional<std::string> NameProblem(const std::string& name, const std::string& what)
{
    if (name.empty())
        return what + " has no name.";
    if (name.size() > MostNameCharacters)
        return what + " \"" + name + "\" is longer than the 16 characters a disk's name may have.";
    return std::nullopt;
}

}  // namespace

Result<std::vector<std::uint8_t>> BuildDiskImage(const std::string& diskName, std::span<const DiskFile> files)
{
    using Built = Result<std::vector<std::uint8_t>>;
    if (const std::optional<std::string> problem = NameProblem(diskName, "The disk"))
        return Built::Failure(*problem);
    // The disk is local, so a failure at any later file drops everything written so far and the
    // caller gets no partial image.
    Disk disk;
    disk.Use({DirectoryTrack, 0});
    Place directory{DirectoryTrack, 1};
    disk.Use(directory);
    // Track 0 with 0xFF marks the directory's last sector; the link is overwritten if another
    // sector follows.
    disk.Sector(directory)[1] = 0xFF;
    for (std::size_t index = 0; index < files.size(); ++index) {
        const DiskFile& file = files[index];
        if (const std::optional<std::string> problem = NameProblem(file.Name, "A file"))
            return Built::Failure(*problem);
        // Entries 0 to 7 fit the first sector, so the file with index 8 opens the next one, sector
        // 4.
        if (index > 0 && index % EntriesPerSector == 0) {
            const std::optional<Place> next = disk.NextDirectorySector(directory);
            if (!next)
                return Built::Failure("The disk's directory holds 144 files, and there are " +
                                      std::to_string(files.size()) + ".");
            disk.Use(*next);
            disk.Sector(directory)[0] = DirectoryTrack;
            disk.Sector(directory)[1] = std::uint8_t(next->Sector);
            directory = *next;
            disk.Sector(directory)[1] = 0xFF;
        }
        const std::optional<std::pair<Place, int>> written = WriteFile(disk, file.Bytes);
        if (!written)
            return Built::Failure("The files do not fit the disk's 664 free blocks; \"" + file.Name +
                                  "\" is the first that does not.");
        // Bytes 0 and 1 of an entry are left alone: in the sector's first entry they are the link
        // to the next directory sector.
        std::uint8_t* entry = disk.Sector(directory) + (index % EntriesPerSector) * EntrySize;
        entry[2] = std::uint8_t(file.Type);
        entry[3] = std::uint8_t(written->first.Track);
        entry[4] = std::uint8_t(written->first.Sector);
        PutName(entry + 5, file.Name);
        // The block count is stored low byte first.
        entry[30] = std::uint8_t(written->second & 0xFF);
        entry[31] = std::uint8_t(written->second >> 8);
    }
    WriteFreeMap(disk, diskName);
    return disk.Image();
}

}  // namespace d64
