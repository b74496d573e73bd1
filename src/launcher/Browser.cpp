/*
 * Finds the workstation's default browser and opens web addresses in it. FindBrowser writes a tiny
 * placeholder .HTM file into the program folder, asks the platform which executable opens it,
 * deletes the file and returns that executable. OpenInBrowser uses the result and reports, under
 * one fixed error title, when there is no browser or the launch fails.
 */
#include "launcher/Browser.h"

#include "app/params/Blanks.h"

using namespace Qt::StringLiterals;

namespace zorbiut::launcher {

using forms::MessageButtons;
using forms::MessageIcon;

namespace {

constexpr char16_t errorTitle[] = u"השער לזורבי טק - שגיאה";
// Result codes from findExecutable and shellExecute at or below this value count as failure.
constexpr int lastFailureCode = 32;

void sayError(forms::Prompts& prompts, const QString& text) {
    prompts.message(
        {QString::fromUtf16(errorTitle), text, MessageIcon::Exclamation, MessageButtons::Ok, true, false});
}

} // namespace

std::optional<platform::Platform::Executable> FindBrowser(platform::Platform& platform,
                                                          forms::Prompts& prompts) {
    const QString placeholder = platform.programFolder() + u"\\BrowserTest.HTM"_s;
    if (const auto written = platform.writeFile(placeholder, "<HTML></HTML>\r\n"); !written) {
        sayError(prompts, u"Error: "_s + placeholder + u' ' + written.error);
        return std::nullopt;
    }
    platform::Platform::Executable browser = platform.findExecutable(placeholder);
    // The placeholder is deleted whether or not a program was found.
    platform.deleteFile(placeholder);
    browser.program = app::params::trimBlanks(browser.program);
    return browser;
}

void OpenInBrowser(platform::Platform& platform, forms::Prompts& prompts, const QString& address,
                   const QString& failure) {
    const auto browser = FindBrowser(platform, prompts);
    if (!browser)
        return;
    // A failing lookup code or a program name that is blank after trimming both mean no browser.
    if (browser->code <= lastFailureCode || browser->program.isEmpty()) {
        sayError(prompts, u"לא מותקן במחשב זה דפדפן"_s);
        return;
    }
    if (platform.shellExecute(browser->program, address, platform::WindowStyle::Normal) <= lastFailureCode)
        sayError(prompts, failure);
}

} // namespace zorbiut::launcher
