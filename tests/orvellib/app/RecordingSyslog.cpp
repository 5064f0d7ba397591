// Stands in for the C library's syslog in the test driver: records every text
// the logger sends to the system log in the file named by APPLIB_SYSLOG_FILE,
// and logs a nested message when the text asks for one, so that tests can see
// what a message raised inside the log handler does.
#include <QtGlobal>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" void syslog(int, const char* format, ...)
{
    // The logger passes its text through "%s"; any other format is recorded
    // as it stands, and no argument is read that the caller did not pass.
    const char* text = format;
    if (std::strcmp(format, "%s") == 0) {
        va_list arguments;
        va_start(arguments, format);
        text = va_arg(arguments, const char*);
        va_end(arguments);
    }
    if (const char* path = std::getenv("APPLIB_SYSLOG_FILE")) {
        if (std::FILE* file = std::fopen(path, "a")) {
            std::fputs(text, file);
            std::fclose(file);
        }
    }
    if (std::strstr(text, "[reenter]"))
        qCritical("nested message");
}
