/*
 * Answers questions about a window by calling Xlib directly through function pointers looked up at
 * run time. Both public methods first go through X11Of, which yields a display and window only
 * when SDL reports an X11 window and every needed function was found. Without that pair, Size
 * gives no value and HasWindowManager assumes there is one.
 */
#include "engine/sdl/NativeWindow.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

namespace engine {

namespace {

struct Xlib {
    using GetWindowAttributes = Status (*)(Display*, ::Window, XWindowAttributes*);
    using InternAtom = Atom (*)(Display*, const char*, Bool);
    using GetWindowProperty = int (*)(Display*, ::Window, Atom, long, long, Bool, Atom, Atom*, int*,
                                      unsigned long*, unsigned long*, unsigned char**);
    using Free = int (*)(void*);

    GetWindowAttributes getWindowAttributes = nullptr;
    InternAtom internAtom = nullptr;
    GetWindowProperty getWindowProperty = nullptr;
    Free free = nullptr;

    // One missing symbol makes the whole set unusable, so callers past X11Of need not check single
    // pointers.
    bool Loaded() const {
        return getWindowAttributes != nullptr && internAtom != nullptr && getWindowProperty != nullptr &&
               free != nullptr;
    }

    static const Xlib& Get() {
        // The static initialiser runs once, even with several threads, so a failed load is
        // remembered and not tried again. The library handle stays open because the pointers lead
        // into it.
        static const Xlib xlib = [] {
            Xlib loaded;
            void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
            if (library != nullptr) {
                loaded.getWindowAttributes =
                    reinterpret_cast<GetWindowAttributes>(dlsym(library, "XGetWindowAttributes"));
                loaded.internAtom = reinterpret_cast<InternAtom>(dlsym(library, "XInternAtom"));
                loaded.getWindowProperty =
                    reinterpret_cast<GetWindowProperty>(dlsym(library, "XGetWindowProperty"));
                loaded.free = reinterpret_cast<Free>(dlsym(library, "XFree"));
            }
            return loaded;
        }();
        return xlib;
    }
};

struct OnX {
    Display* display = nullptr;
    ::Window window = 0;
};

std::optional<OnX> X11Of(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version from the struct to learn which layout the caller was built with, so it
    // must be filled in before the query.
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11 || !Xlib::Get().Loaded()) {
        return std::nullopt;
    }
    return OnX{info.info.x11.display, info.info.x11.window};
}

}  // namespace

std::optional<glm::ivec2> NativeWindow::Size(SDL_Window* window) {
    const std::optional<OnX> x = X11Of(window);
    XWindowAttributes attributes{};
    // XGetWindowAttributes returns zero on failure, unlike XGetWindowProperty below, where Success
    // is itself zero.
    if (!x || Xlib::Get().getWindowAttributes(x->display, x->window, &attributes) == 0) {
        return std::nullopt;
    }
    return glm::ivec2(attributes.width, attributes.height);
}

bool NativeWindow::HasWindowManager(SDL_Window* window) {
    const std::optional<OnX> x = X11Of(window);
    if (!x) {
        return true;
    }
    const Xlib& xlib = Xlib::Get();
    // True means only if it exists: the atom is not created, and None shows that no client has
    // ever named it on this server.
    const Atom check = xlib.internAtom(x->display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) {
        return false;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const int status = xlib.getWindowProperty(x->display, DefaultRootWindow(x->display), check, 0, 1, False,
                                              XA_WINDOW, &type, &format, &count, &left, &data);
    // Xlib allocates the returned data and it has to go back through XFree; only the item count is
    // needed afterwards.
    if (data != nullptr) {
        xlib.free(data);
    }
    // The call also succeeds when the property is absent or of another type, but then returns no
    // items, so the status alone proves nothing.
    return status == Success && count > 0;
}

}  // namespace engine
