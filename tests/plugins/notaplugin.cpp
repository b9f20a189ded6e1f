// A shared library without a plug-in root object: the binding must skip it.
extern "C" int kovarNotAPlugin()
{
    return 1;
}
