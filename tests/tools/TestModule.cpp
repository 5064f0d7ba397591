// A module that stands in for a plug-in's binary in the bundle loader's
// tests: it exports one function.
extern "C" __attribute__((visibility("default"))) int hostSupportTestAnswer()
{
    return 42;
}
