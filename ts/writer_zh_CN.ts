<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>AboutPage</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>版本号</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Penlark 是为长篇作者写作的专注写作软件。
版权所有 © Penlark 开发者。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>立即更新</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>检查新版本</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AnalysisSyncWorker</name>
    <message>
        <source>获取云端列表出错</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>获取云端列表出错:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AutoChapterPage</name>
    <message>
        <source>自动章节</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(无标题)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>没有章节</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>%n 章</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
</context>
<context>
    <name>BarGraph</name>
    <message>
        <source>柱状图</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ClockInPage</name>
    <message>
        <source>打卡</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>现有积分</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>未登录</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>每日登陆赠送10积分</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CloudButton</name>
    <message>
        <source>云同步</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CloudSheet</name>
    <message>
        <source>正在云同步</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>不同步，直接退出</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ConflictPage</name>
    <message>
        <source>冲突选择</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>留下这个，删除另一个</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>All Keep</source>
        <translation>全部保留</translation>
    </message>
    <message>
        <source>本机</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>云端</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CountChartWindow</name>
    <message>
        <source>统计卡片</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>近期字数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>近期速度</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>近期用时</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>今日字数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>今日速度</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>今日用时</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>剩余锁定时间(分钟):</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>锁定时间没有启动</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>剩余锁定字数(有效字数): </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>锁定字数没有启动</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>%n 字</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 字/分钟</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 分钟</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
</context>
<context>
    <name>CountLabel</name>
    <message>
        <source>字数: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>统计中…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>本章: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>光标前: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>选中: </source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CreateRoomSheet</name>
    <message>
        <source>创建房间</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>房间名称</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>进入房间需要输入密码</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>房间密码</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>重新键入</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DataTypeClass</name>
    <message>
        <source>文件已损坏且无法移开，未覆盖</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <source>这是一个文件夹</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>这不是普通文件</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>无法完整读取文件</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DocumentTabPage</name>
    <message>
        <source>Open a document</source>
        <translation>打开文档</translation>
    </message>
    <message>
        <source>文件</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>打开</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New a document</source>
        <translation>新建文档</translation>
    </message>
    <message>
        <source>新建</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> (已删除)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> (外部文档)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>请稍等,等正在载入中的文件载入完成后再打开。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>保存失败，文档没有关闭。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Saved successfully</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>保存并关闭文档</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>另存为</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>导入文件</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>导入文件夹</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>无法打开“%1”：%2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1：选择“%2”菜单中的“%3”，或按 %4</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>偏好设置</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>工具</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文件已被删除，无法保存。未保存的文字已存入：%1
关闭这个文档吗？</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文件已被删除，无法保存，未保存的文字也无处存放：关闭后这些文字会丢失。
关闭这个文档吗？</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DocxReader</name>
    <message>
        <source>Unable to open archive.</source>
        <translation>无法打开压缩文件。</translation>
    </message>
</context>
<context>
    <name>FileHistoryPage</name>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
</context>
<context>
    <name>FilesPage</name>
    <message>
        <source>文件</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>新建文件夹</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>新建文件</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>排序</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>云同步</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>历史记录</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>还没有文档</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>重命名</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>合并并导出文档：</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FindWidget</name>
    <message>
        <source>替换</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>无结果</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>正则表达式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>区分大小写</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>向上查找</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>向下查找</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>全部</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>全部替换</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>确认全部替换？</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FolderAccountSheet</name>
    <message>
        <source>文档目录属于另一个账号</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文档目录“%1”上次由账号“%2”同步。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文档目录“%1”上次由另一个账号同步。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>要把其中的文档合并到当前账号“%1”，还是为当前账号另选一个文档目录？选择之前，不会上传、下载或删除任何文档。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>合并到当前账号</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>另选文档目录</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FontSizeBox</name>
    <message>
        <source>放大字体</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>缩小字体</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FormatManager</name>
    <message>
        <source>OpenDocument Text</source>
        <translation>OpenDocument 文本</translation>
    </message>
    <message>
        <source>OpenDocument Flat XML</source>
        <translation>OpenDocument 平面 XML</translation>
    </message>
    <message>
        <source>Office Open XML</source>
        <translation>Office Open XML</translation>
    </message>
    <message>
        <source>Rich Text Format</source>
        <translation>RTF 富文本</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>纯文本</translation>
    </message>
    <message>
        <source>Markdown Text</source>
        <translation>Markdown 文本</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>All Supported Files</source>
        <translation>所有支持的文件</translation>
    </message>
</context>
<context>
    <name>FormatReader</name>
    <message>
        <source>文档类型声明了实体或属性默认值（%1），已拒绝读取。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>不支持文档的编码 %1。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文档中有不符合其编码的字节。</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>文档过大：超过 %n 个字符，已停止读取。</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
    <message numerus="yes">
        <source>文档段落过多：超过 %n 段，已停止读取。</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
    <message numerus="yes">
        <source>文档元素过多：超过 %n 个，已停止读取。</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
    <message numerus="yes">
        <source>读取文档超时：超过 %n 秒，已停止读取。</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
    <message numerus="yes">
        <source>文档嵌套过深：超过 %n 层，已停止读取。</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
    <message numerus="yes">
        <source>文档中一个元素的属性过多：超过 %n 个，已停止读取。</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
    <message>
        <source>文档解压后的内容远多于其中的文字，已停止读取。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文档中的空段落远多于有文字的段落，已停止读取。</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FullTimerWidget</name>
    <message>
        <source>当前时间</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FunctionBar</name>
    <message>
        <source>隐藏</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FunctionTitleBar</name>
    <message>
        <source>返回</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>最小化</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>GlobalMessage</name>
    <message>
        <source>新版已发布...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>HelpButton</name>
    <message>
        <source>帮助</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>帮助</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>快捷键</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>历史记录</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>恢复</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>没有历史记录</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文档正在载入或不能修改，未恢复。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>已恢复“%1”，恢复前的内容已存入历史记录。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>未能保存的内容</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>已恢复“%1”。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>“%1”不是“%2”的历史记录，未恢复。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>正在读取历史记录…</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>HomeBar</name>
    <message>
        <source>文件</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>自动章节</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>字数统计</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>拼字</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Challenge</source>
        <translation>闯关</translation>
    </message>
    <message>
        <source>笔记</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>个人中心</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>退出 Lumo 模式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>进入 Lumo 模式</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ImageButton</name>
    <message>
        <source>选择图片</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>图片</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>移除</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ImageCropSheet</name>
    <message>
        <source>剪裁</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>LazyEdit</name>
    <message>
        <source>未命名文件</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>等待同步</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>过滤期间文档已被修改，过滤结果未应用。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>标记</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>撤销</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>重做</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>剪切</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>复制</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>粘贴</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>全选</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>选中当前章节</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>转到文档开始</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>转到文档结尾</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>一键排版</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>云同步</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>自适应模式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>页面模式</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>LazyTextDocument</name>
    <message>
        <source>未支持的打开方式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>无法打开文件: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot save: </source>
        <translation>无法保存：</translation>
    </message>
    <message>
        <source>not a local file</source>
        <translation>不是本地文件</translation>
    </message>
    <message>
        <source>文件已被其他程序修改。未保存的修改仍在编辑器中，保存时会覆盖外部的修改。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>已经是章节标题了</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>第%1章</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>排版期间文档已被修改，排版结果未应用。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>从头开始查找</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>从结尾开始查找</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>未找到</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>无法保存历史记录：</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文件正在载入</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>无法保存过滤前的历史记录，过滤结果未应用。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>此文件含有不属于 %1 编码的字节，保存会改变它们：文件以只读方式打开，不会被保存。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>未保存的修改已存入：%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文件已被其他程序修改并重新载入，未保存的修改已存入：%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文件已被其他程序修改，已重新载入。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文件已被移动或删除，未保存的修改无处存放，仍在编辑器中。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文件已被移动或删除，未保存的修改已存入：%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>无法读取文件（没有权限）：%1。未保存的修改仍在编辑器中，能读取后再保存。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>保存时另一个程序也修改了文件，它的版本无处存放。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>保存时另一个程序也修改了文件，它的版本已存入：%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>无法保存当前内容的历史记录，未恢复。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文件已被其他程序修改并重新载入，载入时输入的内容无处存放。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文件已被其他程序修改并重新载入，载入时输入的内容已存入：%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文件正在重新载入</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>无法记录副本所属的文档</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>没有历史记录文件夹</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>无法保存排版前的历史记录，未排版：</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>LibraryPath</name>
    <message>
        <source>无法新建文件：</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>无法新建文件夹：</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Locker</name>
    <message>
        <source>已锁定</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>已解锁</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>LockerLabel</name>
    <message>
        <source>剩余锁定字数(有效字数): </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>剩余锁定时间(秒):</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>距离刷新锁定数据剩余时间(秒):</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>当前处于锁定状态</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>登录</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>注册</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>用户名或邮箱不能为空</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>密码不能为空</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>用户名不能为空</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>邮箱不能为空</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>确认密码不能为空</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>两次输入的密码不一致</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>验证码不能为空</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>注册成功，您可以登陆了</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>用户名或邮箱</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>密码</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>自动登录</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>找回密码</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>用户名</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>电子邮箱</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>再次输入</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>验证码</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>创建新账户</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>未配置服务器地址，无法登录或注册。</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>LoginPasswordWidget</name>
    <message>
        <source>启动密码错误</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>注意启动密码不是您用户账号的密码。
而是您在软件偏好设置中设置的启动密码。
此功能可以在本软件的偏好设置中取消。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>请输入启动密码</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>启动密码</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>进入</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>LumoCounter</name>
    <message>
        <source>Counting chapters, please try again later</source>
        <translation>正在统计章节，请稍后再试</translation>
    </message>
</context>
<context>
    <name>LumoFileSystemModel</name>
    <message>
        <source>名称不能为空</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>名称不能包含“/”、“\”或“..”</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>名称太长</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>指定名称的文件已存在</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>名称不能以“.”开头</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>“%1”是程序自用的名称</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>LumoTheme</name>
    <message>
        <source>跟随主题</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>默认白</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>默认黑</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>淑女粉</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>清爽绿</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>苍穹蓝</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>电纸书</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MarkModel</name>
    <message>
        <source>无法保存标记：</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文件无法读取，未覆盖</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MarkTextWidget</name>
    <message>
        <source>标记</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>删除此标记</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>笔记</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>标记内容
(可为空,最多200字)
一般用作注释。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>例如：
林远，男，二十七岁，
镇上书铺的掌柜，
寡言，爱下棋。
...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>颜色</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MePage</name>
    <message>
        <source>个人中心</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>您的新头像更新成功</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>登录</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>现有积分</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>头像设置</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>设置用户信息</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>修改密码</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>退出登录</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MiniHomeBar</name>
    <message>
        <source>文件</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>自动章节</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>字数统计</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>拼字</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Challenge</source>
        <translation>闯关</translation>
    </message>
    <message>
        <source>笔记</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>个人中心</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>退出 Lumo 模式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>进入 Lumo 模式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Manage</source>
        <translation>管理</translation>
    </message>
</context>
<context>
    <name>NavigationItem</name>
    <message>
        <source>返回</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NetworkReply</name>
    <message>
        <source>网络请求超时</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>收到的内容不完整</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>NotesPage</name>
    <message>
        <source>笔记</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>创建新笔记</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>删除笔记</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>打开最近笔记</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>清除列表</translation>
    </message>
</context>
<context>
    <name>NotesWindow</name>
    <message>
        <source>笔记</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>OdtReader</name>
    <message>
        <source>Unable to open archive.</source>
        <translation>无法打开压缩文件。</translation>
    </message>
</context>
<context>
    <name>PasswordWindow</name>
    <message>
        <source>修改密码</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>密码修改成功</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>旧密码</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>新密码</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>再次输入</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PcMain</name>
    <message>
        <source>自动章节</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>字数统计</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>拼字</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Challenge</source>
        <translation>闯关</translation>
    </message>
</context>
<context>
    <name>PhoneHomeTabBar</name>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>我</translation>
    </message>
    <message>
        <source>字数统计</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>拼字</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Points</name>
    <message>
        <source>积分</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>读者感谢你的创作!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>开始就成功了一半,加油!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>超神!!!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>您今天已经创作了一万字以上！</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PointsAwardRow</name>
    <message>
        <source>获取</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>已获取</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PointsWindow</name>
    <message>
        <source>积分</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>现有积分</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>未登录</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>首次登陆赠送100积分</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>每日登陆赠送10积分</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PreferencesPage</name>
    <message>
        <source>偏好设置</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>语言</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>键盘音效</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>音效</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>打字机音效</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>水滴声音效</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>使用启动密码</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>使用 极简 布局</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>使用 自由 布局</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>云同步</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>启用云同步</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>退出软件时执行云同步</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>快捷键方案</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>主题</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>背景图</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>高斯模糊</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>编辑框</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>默认字体颜色跟随主题。在这里设置的颜色只用于当前主题；主题跟随系统时，只用于系统当前的亮色或暗色主题。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>编辑框模式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>页面模式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>自适应模式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>编辑框左右边距（自适应模式）</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>页面固定宽度（页面模式）</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>像素</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>汉字</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>编辑框全局居中</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>默认字体</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>字号</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>默认字体颜色(跟随主题)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文档中标题样式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>首行缩进两个字符</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>行间距</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>段落间距</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文件</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文件路径</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>生成历史记录时间间隔</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>分钟</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>章节</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>在状态栏中显示章节字数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>在状态栏中显示光标前字数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>连续五次回车自动添加章节名</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>自动章节</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>设置自动章节识别关键词</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>统计</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>今日统计以结果为准：今日字数是每个打开过的文档的字数变化之和，粘贴或删除文字会让它偏多或偏少；其他统计仍只计算输入的字数。
对话体统计：每行冒号前面的文字不计入字数。
预估稿费为 0 时不显示预估稿费。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>今日统计以结果为准</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>启用对话体统计</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>预估稿费统计</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>单位</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>元/千字</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>预估稿费</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>回车排版</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>段落开头添加两个空格</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>段落间增加一个空行</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>一键排版</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>删除段落间多余空行</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>段落开头增加两个空格</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>删除多余空格</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>打字机模式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>启动打字机模式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>高亮显示当前行</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>固定滚动</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>关</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>上</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>中</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>下</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>可变</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>标记当前行</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>禁止显示创作积分提示之后，创作积分将在后台累加。未登录状态无法累加积分。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>显示创作积分提示</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>对话体统计只适用于对话体类型的文章，不统计冒号前面的文字。
开启后，统计结果会偏少。
如果您创作的并非对话体文章，或者您并不确定什么是对话体，强烈建议不要开启此选项！
确定开启吗？</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>取消“颜色与正文相同”后，标题颜色才会生效。相对倍数是标题字号相对正文字号的倍数。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>颜色与正文相同</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>标题颜色:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>相对倍数:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>自动章节关键词设置</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>自动章节关键词</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>“*”代表任意文字，每行一个关键词，每个关键词最多一个“*”，且不能在开头或结尾。关键词越多，软件越慢。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>设置登录密码</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>您需要输入启动密码</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>启动密码设置成功</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>两次输入密码不一致</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>启动密码</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>启动密码是您打开软件时需要输入的密码，与账户无关，也不会同步到云端</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>输入密码:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>输入密码</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>再来一次:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>再来一次</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ProfileWindow</name>
    <message>
        <source>设置用户信息</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>请输入新的昵称或邮箱</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>修改昵称或邮箱成功！</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>电子邮箱</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>昵称</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QIActionSheet</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QIAlertView</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QIImagePicker</name>
    <message>
        <source>Import Image</source>
        <translation>导入图片</translation>
    </message>
    <message>
        <source>Failed to save the image</source>
        <translation>图片保存失败</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Preferences...</source>
        <translation>偏好设置...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>语言(重启软件生效)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>使用启动密码</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>使用左右布局 (重启软件生效）</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Chapter</source>
        <translation>章节</translation>
    </message>
    <message>
        <source>Edit Side Margin</source>
        <translation>编辑框左右边距</translation>
    </message>
    <message>
        <source>ChineseCharacters Width</source>
        <translation>汉字宽度</translation>
    </message>
    <message>
        <source>Pixel Width</source>
        <translation>像素宽度</translation>
    </message>
    <message>
        <source>背景图</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>高斯模糊</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DocumentTips</source>
        <translation>文字颜色跟随主题，在这里设置的颜色只用于当前主题。</translation>
    </message>
    <message>
        <source>编辑框宽度模式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>编辑框宽度单位</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>字体颜色</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>行间距</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>段间距</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File Path</source>
        <translation>文件路径</translation>
    </message>
    <message>
        <source>在状态栏中显示章节字数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>在状态栏中显示光标前字数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>连续五次回车自动添加章节名</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Auto Chapter Keys</source>
        <translation>自动章节关键词</translation>
    </message>
    <message>
        <source>Set auto chapter Keys</source>
        <translation>设置自动章节识别关键词</translation>
    </message>
    <message>
        <source>AutoChapterTips</source>
        <translation>“*”代表任意文字，每行一个关键词，每个关键词最多一个“*”，且不能在开头或结尾。关键词越多，软件越慢。</translation>
    </message>
    <message>
        <source>WordCountTips</source>
        <translation>今日字数是每个打开过的文档的字数变化之和，粘贴或删除文字会使其偏多或偏少；其他统计仍只计算输入的字数。</translation>
    </message>
    <message>
        <source>今日统计以结果为准</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>启用对话体统计</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>回车排版</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>段落开头增加两个空格</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>段落间增加一个空行</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>一键排版</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>删除段落间多余空行</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>删除多余空格</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>打字机模式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>启用打字模式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>高亮显示</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>当前行</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>当前句</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>当前段落</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>固定滚动</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>关</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>上</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>中</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>下</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>可变</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>标记当前行</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>跟随主题</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>默认白</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>默认黑</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>淑女粉</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>清爽绿</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>苍穹蓝</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>入门模式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>简单模式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>普通模式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>困难模式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>地狱模式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>第一关</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>第二关</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>第三关</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>第四关</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>第五关</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>第六关</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>第七关</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>第八关</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>第九关</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>用户名或密码错误</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>登录信息无效,请登录.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>服务器答复：未找到</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>编辑框</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>主题</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>跟随系统</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>暗色主题</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>亮色主题</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>柔绿主题</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>粉色主题</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文件</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>字号</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>自适应宽度</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>固定宽度</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>字体</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>固定页面宽度（像素）</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>固定每行字数（汉字）</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>关于</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>窗口置顶</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>帮助</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>统计卡片</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>新建</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>打开</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>另存为</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>退出</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>选择本章</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lumo模式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>神搜</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>章节</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>字数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>拼字</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>闯关</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>过滤敏感词</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>笔记</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>锁定</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>添加章节名</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>极简模式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>测试</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>查找</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>放大字体</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>缩小字体</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>全选</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>撤销</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>重做</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>替换</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>剪切</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>复制</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>粘贴</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>偏好设置</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QQuickFolderListModel</name>
    <message>
        <source>重命名失败，请检查是否有重名或者文件夹是否有写权限</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RankingHallModel</name>
    <message>
        <source>请先登录</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>请输入房间名</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>请输入房间密码</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>房间名已存在</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>创建成功</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>创建失败</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>房间名不能包含“/”</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>房间名不能包含控制字符</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>房间名不能是“.”或“..”</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>房间名不能超过 %n 个字符</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
</context>
<context>
    <name>RankingPage</name>
    <message>
        <source>暂不可用</source>
        <translation>暂不可用</translation>
    </message>
    <message>
        <source>拼字</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>请先登录</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>拼字大厅</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>菜单</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>创建房间</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>刷新大厅</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>未配置服务器地址，拼字房间不可用。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>已离开 %1 房间</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>已进入 %1 房间</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>房间</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>离开房间</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>昵称</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>字数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>分钟</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>排名尚不完整：还有成员的记录正在读取</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RoomPasswordSheet</name>
    <message>
        <source>请输入房间密码</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>请输入密码</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>密码错误</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>在此输入房间密码</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>房间“%1”需要输入房主指定的密码方可进入。</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>Not a supported RTF file.</source>
        <translation>不是支持的 RTF 文件。</translation>
    </message>
</context>
<context>
    <name>RtfTokenizer</name>
    <message>
        <source>Unexpectedly reached end of file.</source>
        <translation>文件意外结束。</translation>
    </message>
</context>
<context>
    <name>SettingButton</name>
    <message>
        <source>设置</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>关于</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>帮助</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>主题</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>工具</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>过滤敏感词</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>笔记</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>锁定</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>在光标处添加章节名</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>一键排版</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>历史记录</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>偏好设置</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>无法保存设置：</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>设置文件中无法读取的行已略过，其余设置照常读取：</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SettingsLock</name>
    <message>
        <source>设置文件被另一个程序锁定，本次运行中的设置更改不会保存：</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>设置文件过大，未读取，本次运行使用默认设置且不保存更改：</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>无法在临时文件夹中建立链接</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SheetWindow</name>
    <message>
        <source>确定</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ShortcutBox</name>
    <message>
        <source>请按下快捷键</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ShutdownWindow</name>
    <message>
        <source>保存所有文档后关闭计算机。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>保存所有文档后重新启动计算机。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>关机</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>希望计算机做什么？</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>重启</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SkinButton</name>
    <message>
        <source>主题</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>StoreRefusal</name>
    <message>
        <source>服务器拒绝了请求 (%1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>未知</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>本机时钟与服务器相差太多（本机时间 %1，服务器时间 %2），请校准本机时钟</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SubtlePage</name>
    <message>
        <source>过滤敏感词</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>开始过滤</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文档是空的，不用过滤</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文档未保存，请保存文档后再过滤</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>自定义敏感词</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>每行一个词</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>程序内置两套敏感词库：轻度过滤使用第一套，重度过滤同时使用两套。三个级别都会加上左侧框中的自定义敏感词，每行一个，可以直接粘贴，保存时会去掉重复的词。选项在开始过滤或关闭本窗口时保存。过滤前的文本可以从文档的历史记录中找回。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>标记方式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>编辑文档时自动标红</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>仅手动过滤时标红</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>级别</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>轻度过滤</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>重度过滤</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>仅自定义</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>过滤方式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>仅标红</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>分割线</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>星号</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>拼音</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>喵星语</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>汪星语</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TargetPage</name>
    <message>
        <source>写作目标</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>锁定字数不能小于当前锁定字数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>锁定时间不能小于当前锁定时间</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>请输入锁定时间或者字数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>锁定字数(字)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>锁定时间(分钟)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>锁定之后，您将不能退出软件，必须正式完成自己设定的值，等待不会对锁定时间起效，同理乱打大量复制粘贴也不会对锁定字数起效。锁定的时间和字数每20秒统计一次。</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>主题</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ThroughGame</name>
    <message>
        <source>积分</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>恭喜，闯关成功！！！撒花！！！</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>成功，自动转入下一关。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>挑战失败!</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ThroughLabel</name>
    <message>
        <source>剩余字数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>剩余时间:</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ThroughPage</name>
    <message>
        <source>Challenge</source>
        <translation>闯关</translation>
    </message>
    <message>
        <source>您的剩余积分不够支付本次闯关门票，快去领一些积分吧!</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>如果中途退出，扣除的积分不返还。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>现有积分</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>未登录</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>闯关信息载入失败,请稍后再试</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>正在刷新...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>刷新</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>门票</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>通关奖励</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>通关条件</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>放弃</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>返回</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>完成</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>进行中</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>失败</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>目标</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>奖励积分</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>剩余字数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>剩余时间</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>确定花费%n积分，进入该闯关模式吗？</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
    <message numerus="yes">
        <source>需要在最多%1小时内完成9关，共%n字的挑战</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
</context>
<context>
    <name>ThroughTipsDialog</name>
    <message>
        <source>提示</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TransferCheck</name>
    <message>
        <source>收到的内容长度不对</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>无法校验收到的内容</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>收到的内容与校验值不符</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>云端没有确认收到的内容</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>云端收到的内容与发送的不符</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TransferWatch</name>
    <message>
        <source>传输太慢：超过了允许的时间</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>传输停滞：%n 秒内没有传输任何数据</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
</context>
<context>
    <name>TxtReader</name>
    <message>
        <source>Unable to read the file.</source>
        <translation>无法读取文件。</translation>
    </message>
</context>
<context>
    <name>UserDatas</name>
    <message>
        <source>积分获取失败</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>错误码</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>UserFile</name>
    <message>
        <source>没有文件名</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>同名的文件夹已存在</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文件已存在</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>无法创建文件夹</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>写入磁盘的文件不完整</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>密码已失效（可能已在别处修改），已退出登录，请重新登录</source>
        <translation>密码已失效（可能已在别处修改），已退出登录，请重新登录</translation>
    </message>
    <message>
        <source>请输入用户名</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>请输入密码</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>服务端暂时关闭了注册通道</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>出错</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>验证码不正确</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>密码不匹配</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>用户名已被占用</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>邮箱地址已被使用</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>此用户名是被保留的</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>用户名格式不正确</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>等待验证邮箱</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>用户名或密码错误</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Your profile has been updated successfully.</source>
        <translation>个人资料已更新。</translation>
    </message>
    <message>
        <source>Your avatar setting has been updated successfully.</source>
        <translation>头像设置已更新。</translation>
    </message>
    <message>
        <source>Email address is not a valid email address.</source>
        <translation>邮箱地址无效。</translation>
    </message>
    <message>
        <source>网络访问被禁用。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>上传的文件不是一张图片</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>正在登录...</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>登录成功</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>未知错误</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Please login first!</source>
        <translation>请先登录！</translation>
    </message>
    <message>
        <source>超时</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>上传超时</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>登录失败次数过多，请 %n 秒后再试</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
    <message numerus="yes">
        <source>此账户登录失败次数过多：请 %n 秒后再试，或输入图中的验证码立即登录</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
    <message numerus="yes">
        <source>此账户登录失败次数过多：请 %n 分钟后再试，或输入图中的验证码立即登录</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
</context>
<context>
    <name>WindowsMenuBar</name>
    <message>
        <source>强制退出</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文件</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>新建</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>打开</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open Recent</source>
        <translation>最近打开</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>清除列表</translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>另存为</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>导入</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>导入文件夹</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>导入文件</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>退出程序</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>编辑</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>撤销</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>重做</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>剪切</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>复制</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>粘贴</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>全选</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>查找</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>替换</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>显示</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>显示 文件</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>显示 自动章节</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>显示 字数统计</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>显示 拼字</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>显示 我</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>窗口置顶</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>退出 极简 模式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>进入 极简 模式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>退出 Lumo 模式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>进入 Lumo 模式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>工具</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>统计卡片</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>过滤敏感词</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>锁定</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>添加章节名</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>一键排版</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>历史记录</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>云同步</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>打字机模式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>启动打字机模式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>高亮显示当前行</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>固定滚动</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>关</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>上</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>中</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>下</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>可变</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>标记当前行</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>偏好设置</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>帮助</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>关于</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>显示 闯关</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>显示 笔记</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WindowsTitleBar</name>
    <message>
        <source>最小化</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>还原</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>最大化</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WordCountPage</name>
    <message>
        <source>字数统计</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>元</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>字数统计功能菜单</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>统计卡片</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>字体大小</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>同步字数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>请先登录</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文档统计</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>总字数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>总字数(无空格)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>数字</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>空格数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>汉字数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>单词数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>段落数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>今时今日</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>今日字数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>今日速度</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>今日用时</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>今日稿费</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>本周统计</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>本周字数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>本周速度</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>本周用时</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>本周稿费</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>月度统计</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>本月字数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>本月速度</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>本月用时</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>本月稿费</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>年度统计</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>今年字数</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>今年速度</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>今年用时</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>年度稿费</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>设置字体大小</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>字号</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>%n 字</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 字/分钟</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
    <message numerus="yes">
        <source>%n 分钟</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
</context>
<context>
    <name>bot</name>
    <message>
        <source>无法保存缓存文件：</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>cloudDisk</name>
    <message>
        <source>没有登陆</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>设置中取消了云同步功能</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>另一个云同步线程正在运行</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>云同步</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>云同步开始</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>有冲突文件待处理</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>同步完成</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>云同步:有冲突文件待处理</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not logged in:</source>
        <translation>没有登录：</translation>
    </message>
    <message>
        <source>正在上传文件</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文件上传结束</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>正在下载文件</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文件下载结束</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>正在下载冲突文件</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>下载冲突文件结束</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>删除元数据失败</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>删除远程文件失败</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>删除远程文件失败:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>上传失败</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>上传失败:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>更新元数据失败</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>更新元数据失败:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>下载失败</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>下载失败:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>删除文件不存在</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>删除文件不存在::</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>删除文件失败</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>删除文件失败:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>写文件失败</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>写文件失败:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>写元数据失败</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>写元数据失败:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>写入文件失败:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>冲突</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>已退出登录，同步已停止</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>云同步已关闭，同步已停止</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>程序退出，同步已停止</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>账号已切换，同步已停止</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文档目录已更换，同步已停止</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>网络连接失败</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>同步中断:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文件在同步时被修改</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文件在同步时被修改:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文档目录上次由另一个账号同步，等待选择</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>无法读取本地文件</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>无法保存历史记录</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>同步结束，有文件未能同步</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>云同步结束，有文件未能同步:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>未知错误</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>传输太慢，服务器中断了它</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文件太大，服务器不收</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>服务器繁忙，请稍后再试</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>已存入云端:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>未存入云端:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>已在另一台电脑上修改，未删除，已取回云端版本</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>data</name>
    <message>
        <source>字数统计保存失败</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>please login first</source>
        <translation>请先登录</translation>
    </message>
    <message>
        <source>同步本周字数成功(无变更)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>同步本月字数成功(无变更)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>同步今年字数成功(无变更)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>同步今日字数成功(无变更)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>同步今日字数失败</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>同步今日字数成功(已上传)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>fileordermaplist</name>
    <message>
        <source>无法保存书籍顺序：</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>第%1章</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NewBook</source>
        <translation>新书</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>没有选中的文件</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>只能删除文档文件夹中的文件：%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>caution</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>无法保存历史记录，文件未删除：%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>删除失败：%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>无法保存历史记录，文件夹未删除：%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>无法重命名</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>无法重命名，指定名称的文件已存在</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>无法重命名，指定名称的文件夹已存在</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>新笔记 %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Notes</source>
        <translation>笔记</translation>
    </message>
    <message>
        <source>无法读取历史记录：%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>无法保存当前内容的历史记录，未恢复：%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>恢复失败：%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>根目录</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>已存在相同内容，未导入：%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>未能导入：%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Directory not exists</source>
        <translation>文件夹不存在</translation>
    </message>
    <message>
        <source>目标文件夹不在文件目录下, 默认导入到文件目录下</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>您要导入的文件夹与目标文件夹相同,不用导入这个文件夹</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>不能导出到书中的文档：%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>导出失败：%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文档名须以“.txt”或“.md”结尾</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>导入</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>不在文件目录内</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>没有空闲的文件名</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>File not exists</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>不能覆盖文档库中已有的文件：%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>是否确认删除书“%1”及其中的全部文档？删除前的副本保存在历史记录中（工具 → 历史记录）。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>是否确认删除“%1”？删除前的副本保存在历史记录中（工具 → 历史记录）。</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>已将 %n 个文件导入到 %1</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
    <message>
        <source>以下文件不保存副本，删除后无法恢复：%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>是否要删除“%1”？删除后不能恢复。</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>……以及另外 %n 个文件</source>
        <translation type="unfinished">
            <numerusform />
        </translation>
    </message>
    <message>
        <source>未恢复：</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>无法确定“%1”属于哪个文档</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>此文件含有不属于 %1 编码的字节，不会被改写</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>不在文档文件夹中</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>“%1”所属的文档已被删除，现在位于“%2”的是另一个文档：未恢复</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>历史记录中的“%1”可能属于多个文档：请在文件树中该文档的历史记录里恢复</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1（已删除）</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>“%1”没有记下它来自哪个文档。恢复到“%2”？</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>历史记录</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>function</name>
    <message>
        <source>无此功能</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>caution</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Do you confirm deletion? Deleted files will not be recovered.</source>
        <translation>确定删除吗？删除的文件无法恢复。</translation>
    </message>
    <message>
        <source>复制失败：</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>移动失败：</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>global</name>
    <message>
        <source>Penlark</source>
        <translation>Penlark</translation>
    </message>
    <message>
        <source>反馈</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>你好:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>关于%1，我有一些建议。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(系统版本:%1  软件版本:%2)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>文件夹不存在</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>这是一个文件，不是文件夹</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>这是文件系统的根目录</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>没有写入权限</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>不能使用文档文件夹 %1：%2。已改用默认文件夹。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>不能使用文档文件夹 %1：%2。</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>偏好设置</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>历史记录</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>打卡</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>闯关正在进行中，如果此时退出，直接判定闯关失败，扣除的闯关门票不退还。确定要退出吗？</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>尚有正在进行中的闯关:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>模式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>关卡</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>点击确定，重进进入闯关模式，不需要门票。点击取消，放弃闯关，之前支付的门票积分不予退还。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>按 %1 键即可退出Lumo模式</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>窗口已置顶</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>窗口已取消置顶</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>锁定状态不能取消窗口置顶</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>锁定状态不能退出程序</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>有文档未能保存，程序没有退出。再次退出时，未保存的内容会另存一份副本，下次启动时告知存放位置。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>上次退出时有文档未能保存，未保存的内容已存入：%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>上次打开的文件已不存在：%1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>myRankingData</name>
    <message>
        <source>立入禁止</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>此房间为邀请制，需要房主邀请才能进入。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>已离开 %1 房间</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>network</name>
    <message>
        <source>未配置服务器地址</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>错误码:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>无法保存缓存文件：</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>oss</name>
    <message>
        <source>This path is not authorized by the server</source>
        <translation>服务器未授权此路径</translation>
    </message>
    <message>
        <source>云端的回答不是文件列表</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>云端的回答不是存储服务的回答</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>云端文件列表不完整</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>传输已中止</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>update</name>
    <message>
        <source>有新版:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>恭喜，已经是最新版了</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>连接更新服务器失败!</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>
