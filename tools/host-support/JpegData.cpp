#include "tools/host-support/JpegData.h"

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <vector>

// The JPEG library's headers need the standard declarations first, and its
// message codes need its configuration, which jpeglib.h brings.
#include <jpeglib.h>
// clang-format off
#include <jerror.h>
// clang-format on

namespace Pentimor::HostSupport {

namespace {

constexpr unsigned int kScaleDenominator = 8;
// The longest run of zero bytes before a marker after a scan's data that is
// taken for a writer's padding (to a 32-bit word) rather than for wiped data.
constexpr long kMostPaddingBytes = 4;

// The library's error manager with the words for the first fault, what is
// known of the file's end, and the way back from an error.
struct FaultCatcher {
    jpeg_error_mgr manager;
    std::jmp_buf back;
    // The first byte of the file.
    const JOCTET* begin;
    // The file ran out before its end marker.
    bool inputEnded;
    bool faulty;
    char text[JMSG_LENGTH_MAX];
};

FaultCatcher& catcherOf(j_common_ptr info)
{
    return *reinterpret_cast<FaultCatcher*>(info->err);
}

// The warnings that say pixels were made up: a code that decodes to
// nothing, a scan whose codes need more data than it holds, a lost restart
// marker, scan parameters the data does not fit.
bool losesPixels(int code)
{
    switch (code) {
    case JWRN_ARITH_BAD_CODE:
    case JWRN_BOGUS_PROGRESSION:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
        return true;
    default:
        return false;
    }
}

void keepFirstWords(j_common_ptr info)
{
    FaultCatcher& catcher = catcherOf(info);
    if (catcher.text[0] == '\0')
        info->err->format_message(info, catcher.text);
}

// Ends the decoding at once, the picture refused with the first words kept
// (the end of the file, when the fault came from it). The long jump, from a
// warning as from an error, leaves only the library's C frames and
// decodeAll's.
[[noreturn]] void refuse(j_common_ptr info)
{
    keepFirstWords(info);
    catcherOf(info).faulty = true;
    std::longjmp(catcherOf(info).back, 1);
}

// Whether the bytes the library skipped before a marker cost no pixel:
// bytes before the first scan lie between header segments, and a short run
// of zero bytes after a scan's data is a writer's padding. Other bytes left
// over after a scan, and longer runs of zeros, are data its codes did not
// use or data that was wiped.
bool skippedOnlyPadding(j_decompress_ptr info, const FaultCatcher& catcher)
{
    if (info->input_scan_number == 0)
        return true;
    // Bytes that run to the end of a file without its end marker are the
    // rest of a file cut short or filled with zeros.
    if (catcher.inputEnded)
        return false;
    // The zero bytes just before the marker the library stopped at, those
    // it read ahead for the scan's codes included.
    const JOCTET* const marker = info->src->next_input_byte;
    const JOCTET* zeros = marker;
    while (zeros > catcher.begin && marker - zeros <= kMostPaddingBytes && zeros[-1] == 0)
        --zeros;
    const long run = marker - zeros;
    return run >= info->err->msg_parm.i[0] && run <= kMostPaddingBytes;
}

void emitMessage(j_common_ptr info, int level)
{
    // Level -1 is a warning; higher levels are trace messages.
    if (level >= 0)
        return;
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    FaultCatcher& catcher = catcherOf(info);
    switch (info->err->msg_code) {
    case JWRN_JPEG_EOF:
        // The end of the file costs pixels when a scan still needs data (a
        // Huffman decoder then says so) or a scan never came (looked at once
        // the decoding ends). An arithmetic decoder reads zeros past its
        // data without a word, so there the end may have cut its last codes.
        keepFirstWords(info);
        catcher.inputEnded = true;
        if (decompress->arith_code)
            refuse(info);
        return;
    case JWRN_EXTRANEOUS_DATA:
        if (!skippedOnlyPadding(decompress, catcher))
            refuse(info);
        return;
    default:
        if (losesPixels(info->err->msg_code))
            refuse(info);
        return;
    }
}

void outputNothing(j_common_ptr) {}

// Whether every coefficient of every component came from a scan: each
// component was in a scan, and in a progressive picture each coefficient
// was refined to its last bit.
bool everyComponentScanned(const jpeg_decompress_struct& info)
{
    for (int component = 0; component < info.num_components; ++component) {
        if (info.comp_info[component].quant_table == nullptr)
            return false;
        if (info.progressive_mode) {
            const int* const bits = info.coef_bits[component];
            if (std::any_of(bits, bits + DCTSIZE2, [](int bit) { return bit != 0; }))
                return false;
        }
    }
    return true;
}

// Decodes every scan line into `row` and reads on to the end marker,
// ending at the first fault; no object with a destructor lives in this
// frame, which a long jump leaves.
void decodeAll(jpeg_decompress_struct& info, FaultCatcher& catcher, const QByteArray& bytes,
               std::vector<JSAMPLE>& row)
{
    if (setjmp(catcher.back) != 0)
        return;
    catcher.begin = reinterpret_cast<const JOCTET*>(bytes.constData());
    jpeg_mem_src(&info, catcher.begin, static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.scale_num = 1;
    info.scale_denom = kScaleDenominator;
    info.dct_method = JDCT_IFAST;
    info.do_fancy_upsampling = FALSE;
    jpeg_calc_output_dimensions(&info);
    row.resize(std::size_t(info.output_width) * std::size_t(info.output_components));
    // A picture of several scans is read here, scan by scan, up to the
    // first fault.
    jpeg_start_decompress(&info);
    JSAMPROW rows[1] = {row.data()};
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, rows, 1);
    // What follows the last scan, up to the end marker (the memory source
    // never suspends: a file that runs out is ended with an end marker).
    while (jpeg_consume_input(&info) != JPEG_REACHED_EOI)
        continue;
    // A file that lacks only its end marker is whole when every scan came
    // before the end.
    if (catcher.inputEnded && !everyComponentScanned(info))
        catcher.faulty = true;
}

// A decompressor that reports to its fault catcher, destroyed when it goes.
class Decompressor {
public:
    Decompressor()
    {
        info.err = jpeg_std_error(&catcher.manager);
        catcher.manager.error_exit = refuse;
        catcher.manager.emit_message = emitMessage;
        catcher.manager.output_message = outputNothing;
        jpeg_create_decompress(&info);
    }
    ~Decompressor() { jpeg_destroy_decompress(&info); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    FaultCatcher catcher {};
    jpeg_decompress_struct info {};
};

}  // namespace

std::optional<std::string> jpegDataFault(const QByteArray& bytes)
{
    Decompressor decompressor;
    std::vector<JSAMPLE> row;
    decodeAll(decompressor.info, decompressor.catcher, bytes, row);
    if (!decompressor.catcher.faulty)
        return std::nullopt;
    return std::string(decompressor.catcher.text);
}

}  // namespace Pentimor::HostSupport
