// The module is the static library linked whole: the root object's plug-in
// declaration brings the loader's two entry points, the only symbols it exports.
