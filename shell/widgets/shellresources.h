#ifndef SHELLRESOURCES_H
#define SHELLRESOURCES_H

// The icons and images live in the kovar_shell static library, whose
// resources the linker keeps only when something asks for them. Every screen
// base calls ensure() before it touches a ":/icons" or ":/images" path.
class ShellResources
{
public:
    static void ensure();
};

#endif // SHELLRESOURCES_H
